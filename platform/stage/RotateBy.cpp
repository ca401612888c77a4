/*
 * Turns the target by a relative angle, interpolating from the rotation it had when the action
 * started.
 */
#include "platform/stage/RotateBy.h"

#include "platform/stage/Node.h"

namespace stage {

RotateBy* RotateBy::create(float duration, float degrees) {
  auto* action = new RotateBy();
  action->initWithDuration(duration, degrees);
  action->autorelease();
  return action;
}

bool RotateBy::initWithDuration(float duration, float degrees) {
  delta_ = degrees;
  return ActionInterval::initWithDuration(duration);
}

RotateBy* RotateBy::clone() const { return create(getDuration(), delta_); }

RotateBy* RotateBy::reverse() const { return create(getDuration(), -delta_); }

void RotateBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Read at each start, so a rerun turns on from wherever the target is then. Starting at 30 with
  // a delta of 90, the halfway point is 75.
  startAngle_ = target->getRotation();
}

void RotateBy::update(float t) {
  if (target_) target_->setRotation(startAngle_ + delta_ * t);
}

}  // namespace stage
