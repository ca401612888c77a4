/*
 * Turns the target to an absolute angle along the shorter arc. The arc depends on the target's
 * rotation, so it is worked out at start and update only interpolates.
 */
#include "platform/stage/RotateTo.h"

#include <cmath>

#include "platform/stage/Log.h"
#include "platform/stage/Node.h"

namespace stage {

RotateTo* RotateTo::create(float duration, float degrees) {
  auto* action = new RotateTo();
  action->initWithDuration(duration, degrees);
  action->autorelease();
  return action;
}

bool RotateTo::initWithDuration(float duration, float degrees) {
  endAngle_ = degrees;
  return ActionInterval::initWithDuration(duration);
}

RotateTo* RotateTo::clone() const { return create(getDuration(), endAngle_); }

RotateTo* RotateTo::reverse() const {
  Log::assertion("platform/stage/RotateTo", "reverse", __LINE__);
  return nullptr;
}

void RotateTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  startAngle_ = std::fmod(target->getRotation(), 360.0f);
  delta_ = std::fmod(endAngle_ - startAngle_, 360.0f);
  // Brings the difference into -180 to 180. From 350 to 10 the raw difference is -340, which
  // becomes 20, so the rotation ends at 370, the same direction as 10.
  if (delta_ > 180.0f) delta_ -= 360.0f;
  if (delta_ < -180.0f) delta_ += 360.0f;
}

void RotateTo::update(float t) {
  if (target_) target_->setRotation(startAngle_ + delta_ * t);
}

}  // namespace stage
