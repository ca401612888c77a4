/*
 * Interpolates both scale axes linearly from the values found at start to fixed end values. The
 * start scales and deltas are protected state that ScaleBy builds on, replacing the deltas after
 * this class has filled them in.
 */
#include "platform/stage/ScaleTo.h"

#include "platform/stage/Log.h"
#include "platform/stage/Node.h"

namespace stage {

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
  auto* action = new ScaleTo();
  action->initWithDuration(duration, scaleX, scaleY);
  action->autorelease();
  return action;
}

bool ScaleTo::initWithDuration(float duration, float scaleX, float scaleY) {
  endScaleX_ = scaleX;
  endScaleY_ = scaleY;
  return ActionInterval::initWithDuration(duration);
}

ScaleTo* ScaleTo::clone() const { return create(getDuration(), endScaleX_, endScaleY_); }

ScaleTo* ScaleTo::reverse() const {
  Log::assertion("platform/stage/ScaleTo", "reverse", __LINE__);
  return nullptr;
}

void ScaleTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Taken at start, not at creation, so earlier changes to the target count. Going from 1 to 3
  // gives a delta of 2 and a scale of 2 at t = 0.5.
  startScaleX_ = target->getScaleX();
  startScaleY_ = target->getScaleY();
  deltaX_ = endScaleX_ - startScaleX_;
  deltaY_ = endScaleY_ - startScaleY_;
}

void ScaleTo::update(float t) {
  if (target_) target_->setScale(startScaleX_ + deltaX_ * t, startScaleY_ + deltaY_ * t);
}

}  // namespace stage
