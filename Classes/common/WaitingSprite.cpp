/*
 * Loads a small widget whose one bound sprite turns endlessly. The loader binds the sprite through
 * onAssignMember, and onEnter then starts the rotation, so the binding has to come before the
 * widget enters the scene.
 */
#include "Classes/common/WaitingSprite.h"

#include <new>

#include "Classes/common/DialogLoaderLibrary.h"
#include "Classes/common/MemberBinding.h"
#include "platform/stage/Initialized.h"
#include "platform/stage/RepeatForever.h"
#include "platform/stage/RotateBy.h"
#include "platform/stage/gl/Sprite.h"

namespace dravlon {

namespace {

constexpr const char* kSource = "Classes/common/WaitingSprite";
constexpr float kFullTurn = 360;

} // namespace

WaitingSprite* WaitingSprite::openNode() {
    return DialogLoaderLibrary()
        .addLayout()
        .addButton()
        .addWidget()
        .addClass<WaitingSprite>(ClassName)
        .read<WaitingSprite>(FileName);
}

WaitingSprite* WaitingSprite::create() {
    return stage::initializedOrNull(new (std::nothrow) WaitingSprite());
}

void WaitingSprite::onEnter() {
    Widget::onEnter();
    // A layout that lacks the sprite leaves a widget that simply does not spin.
    if (waitingRun_ == nullptr) {
        return;
    }
    // onEnter runs again whenever the widget returns to the scene. Without this stop a second
    // endless rotation would be added to the first, and the picture would turn twice as fast.
    waitingRun_->stopAllActions();
    // One full turn per TurnDuration at constant speed, so each repeat continues from the angle
    // where the last one ended, without a jump.
    waitingRun_->runAction(stage::RepeatForever::create(stage::RotateBy::create(TurnDuration, kFullTurn)));
}

void WaitingSprite::onNodeLoaded(stage::Node*, designer::NodeLoader*) {}

bool WaitingSprite::onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) {
    if (target != this) {
        return false;
    }
    return MemberBinding(memberName, node, {kSource, "onAssignMember", __LINE__})
        .bind("waitingRun_", waitingRun_)
        .isHandled();
}

} // namespace dravlon
