/*
 * Loops an inner interval action by driving its step directly and starting it again whenever it
 * reports done. Time that ran past the end goes into the next run, so the loop keeps its rhythm at
 * uneven frame rates. The wrapper holds one reference to the inner action from create until its
 * destructor.
 */
#include "platform/stage/RepeatForever.h"

#include <cmath>

#include "platform/stage/Log.h"
#include "platform/stage/RefPtr.h"

namespace stage {

RepeatForever* RepeatForever::create(ActionInterval* action) {
  if (action == nullptr) {
    Log::assertion("platform/stage/RepeatForever", "create", __LINE__);
    return nullptr;
  }
  auto* repeat = new RepeatForever();
  action->retain();
  repeat->inner_ = action;
  repeat->initWithDuration(action->getDuration());
  repeat->autorelease();
  return repeat;
}

RepeatForever::~RepeatForever() {
  if (inner_) inner_->release();
}

RepeatForever* RepeatForever::clone() const { return create(inner_->clone()); }

RepeatForever* RepeatForever::reverse() const {
  ActionInterval* reversed = inner_->reverse();
  return reversed ? create(reversed) : nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  inner_->startWithTarget(target);
}

void RepeatForever::stop() {
  inner_->stop();
  ActionInterval::stop();
}

void RepeatForever::step(float dt) {
  // Stepping the inner action can lead to this object's last outside reference being dropped; the
  // local reference keeps the members below readable.
  RefPtr<RepeatForever> keepAlive(this);
  inner_->step(dt);
  if (!inner_->isDone() || target_ == nullptr) return;
  const float duration = inner_->getDuration();
  float overshoot = inner_->getElapsed() - duration;
  // Whole missed cycles are skipped: with a duration of 1 and 3.25 elapsed, the overshoot of 2.25
  // becomes 0.25.
  if (duration > 0.0f && overshoot > duration) overshoot = std::fmod(overshoot, duration);
  inner_->startWithTarget(target_);
  inner_->step(0.0f);
  if (overshoot > 0.0f) inner_->step(overshoot);
}

}  // namespace stage
