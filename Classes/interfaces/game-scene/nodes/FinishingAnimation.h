#pragma once

#include <string>

#include "engine/thirteen/InstantWin.h"
#include "engine/thirteen/PlayerRanking.h"
#include "libraries/kx-library/KXNodeV3Loader.h"
#include "platform/designer/MemberAssigner.h"
#include "platform/designer/NodeLoaderListener.h"
#include "platform/stage/Node.h"

namespace stage {
class Sprite;
}

namespace dravlon {

// The badge of a seat's place when it is out: first, second, third, last or instant winner.
// Its picture is the member "sprStatus" of its layout "game-scene/FinishingAnimation" (a sub-file
// wherever a seat holds a badge); hidden until a place is set.
class FinishingAnimation : public stage::Node,
                           public designer::MemberAssigner,
                           public designer::NodeLoaderListener {
public:
    using BaseLoader = kx::NodeV3Loader;

    static FinishingAnimation* create();

    // The frame of a place; empty for a place without a badge (none, instant loser, frozen,
    // compensating).
    static std::string getFrameName(engine::thirteen::PlayerRanking ranking);
    // Shows the badge of the place when the badge's actions next run; a place without a badge
    // changes nothing. The instant-win kind is not shown.
    void setRanking(engine::thirteen::PlayerRanking ranking, engine::thirteen::InstantWin instantWin);

    bool onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) override;
    void onNodeLoaded(stage::Node* node, designer::NodeLoader* loader) override;

    stage::Sprite* getStatusSprite() const { return sprStatus_; }

protected:
    FinishingAnimation() = default;

private:
    stage::Sprite* sprStatus_ = nullptr;
};

} // namespace dravlon
