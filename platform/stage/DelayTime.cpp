/*
 * Creates autoreleased delays; copies and reverses are new actions of equal length, since waiting
 * is the same backwards.
 */
#include "platform/stage/DelayTime.h"

namespace stage {

DelayTime* DelayTime::create(float duration) {
  auto* action = new DelayTime();
  action->initWithDuration(duration);
  action->autorelease();
  return action;
}

DelayTime* DelayTime::clone() const { return create(getDuration()); }

DelayTime* DelayTime::reverse() const { return create(getDuration()); }

}  // namespace stage
