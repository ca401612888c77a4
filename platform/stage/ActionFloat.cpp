/*
 * Maps progress linearly onto a value range and passes each result to the callback; clone and
 * reverse build fresh autoreleased actions with a copy of that callback.
 */
#include "platform/stage/ActionFloat.h"

namespace stage {

ActionFloat* ActionFloat::create(float duration, float from, float to, Callback callback) {
  auto* action = new ActionFloat();
  action->initWithDuration(duration, from, to, std::move(callback));
  action->autorelease();
  return action;
}

bool ActionFloat::initWithDuration(float duration, float from, float to, Callback callback) {
  from_ = from;
  to_ = to;
  callback_ = std::move(callback);
  return ActionInterval::initWithDuration(duration);
}

ActionFloat* ActionFloat::clone() const { return create(getDuration(), from_, to_, callback_); }

ActionFloat* ActionFloat::reverse() const { return create(getDuration(), to_, from_, callback_); }

// From 10 to 20, progress 0.25 gives 12.5; with no callback the update does nothing.
void ActionFloat::update(float t) {
  if (callback_) callback_(from_ + (to_ - from_) * t);
}

}  // namespace stage
