/*
 * Picks the badge picture for a player's place and reveals it through an action; the sprite comes
 * from the layout and starts hidden.
 */
#include "Classes/interfaces/game-scene/nodes/FinishingAnimation.h"

#include <new>

#include "Classes/common/MemberBinding.h"
#include "platform/stage/CallFunc.h"
#include "platform/stage/Initialized.h"
#include "platform/stage/gl/Sprite.h"

namespace dravlon {
namespace {

constexpr const char* kSource = "Classes/interfaces/game-scene/nodes/FinishingAnimation";

} // namespace

FinishingAnimation* FinishingAnimation::create() {
    return stage::initializedOrNull(new (std::nothrow) FinishingAnimation());
}

// Both kinds of first place share one picture. The empty string means "no badge", which setRanking
// tests for.
std::string FinishingAnimation::getFrameName(engine::thirteen::PlayerRanking ranking) {
    using engine::thirteen::PlayerRanking;
    switch (ranking) {
    case PlayerRanking::First:
    case PlayerRanking::FirstWithFrozen:
        return "Nhat.png";
    case PlayerRanking::Second:
        return "Nhi.png";
    case PlayerRanking::Third:
        return "Ba.png";
    case PlayerRanking::Fourth:
        return "Bet.png";
    case PlayerRanking::InstantWinner:
        return "Toitrang.png";
    default:
        return std::string();
    }
}

// Needs the layout loaded first, since the sprite is null until then. A place without a badge
// returns early, leaving an earlier badge as it was.
void FinishingAnimation::setRanking(engine::thirteen::PlayerRanking ranking, engine::thirteen::InstantWin) {
    const std::string frame = getFrameName(ranking);
    if (frame.empty() || sprStatus_ == nullptr) {
        return;
    }
    sprStatus_->setSpriteFrame(frame);
    stage::Sprite* status = sprStatus_;
    // The frame changes at once, but the sprite appears when this node's action runs.
    runAction(stage::CallFunc::create([status] { status->setVisible(true); }));
}

bool FinishingAnimation::onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) {
    if (target != this) {
        return false;
    }
    return MemberBinding(memberName, node, {kSource, "onAssignMember", __LINE__}).bind("sprStatus", sprStatus_).isHandled();
}

// Hides whatever visibility the layout gave the sprite, so nothing shows before a place is set.
void FinishingAnimation::onNodeLoaded(stage::Node*, designer::NodeLoader*) {
    if (sprStatus_ != nullptr) {
        sprStatus_->setVisible(false);
    }
}

} // namespace dravlon
