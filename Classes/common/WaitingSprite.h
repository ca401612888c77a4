#pragma once

#include <string>

#include "platform/designer/MemberAssigner.h"
#include "platform/designer/NodeLoaderListener.h"
#include "platform/stage/ui/Widget.h"

namespace stage {
class Sprite;
}

namespace dravlon {

// The spinning picture of the waiting indicator, read from "common/WaitingSprite". It spins
// once every 0.6 s from each time it enters the scene.
class WaitingSprite : public stage::ui::Widget,
                      public designer::NodeLoaderListener,
                      public designer::MemberAssigner {
public:
    static constexpr const char* FileName = "common/WaitingSprite";
    static constexpr const char* ClassName = "WaitingSprite";
    static constexpr float TurnDuration = 0.6f;

    // Null when the file has no root of this class.
    static WaitingSprite* openNode();
    // For the loader only.
    static WaitingSprite* create();

    void onEnter() override;
    void onNodeLoaded(stage::Node* node, designer::NodeLoader* loader) override;
    bool onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) override;

    stage::Sprite* getPicture() const { return waitingRun_; }

protected:
    WaitingSprite() = default;

private:
    stage::Sprite* waitingRun_ = nullptr;
};

} // namespace dravlon
