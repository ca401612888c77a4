#include "libraries/kx-library/KXRelativeMoveBy.h"

#include "platform/stage/Node.h"

namespace kx {

RelativeMoveBy* RelativeMoveBy::create(float duration, const stage::Vec2& delta) {
    auto* action = new RelativeMoveBy();
    action->initWithDuration(duration, delta);
    action->autorelease();
    return action;
}

bool RelativeMoveBy::initWithDuration(float duration, const stage::Vec2& delta) {
    delta_ = delta;
    return ActionInterval::initWithDuration(duration);
}

RelativeMoveBy* RelativeMoveBy::clone() const {
    return create(getDuration(), delta_);
}

RelativeMoveBy* RelativeMoveBy::reverse() const {
    return create(getDuration(), stage::Vec2(-delta_.x, -delta_.y));
}

void RelativeMoveBy::startWithTarget(stage::Node* target) {
    ActionInterval::startWithTarget(target);
    startPosition_ = target->getPositionNormalized();
    previousPosition_ = startPosition_;
}

void RelativeMoveBy::update(float t) {
    if (target_ == nullptr) {
        return;
    }
    const stage::Vec2 current = target_->getPositionNormalized();
    // Whatever else moved the target since the last update is kept.
    startPosition_ = startPosition_ + (current - previousPosition_);
    const stage::Vec2 position = startPosition_ + delta_ * t;
    // A different value first, so that the new one is applied even when it equals the cached one.
    target_->setPositionNormalized(stage::Vec2(0.0001f, 0.0001f));
    target_->setPositionNormalized(position);
    previousPosition_ = position;
}

} // namespace kx
