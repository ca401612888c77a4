/*
 * Turns a destination into a delta when the action starts and leaves the movement itself to
 * MoveBy.
 */
#include "platform/stage/MoveTo.h"

#include "platform/stage/Log.h"
#include "platform/stage/Node.h"

namespace stage {

MoveTo* MoveTo::create(float duration, const Vec2& position) {
  auto* action = new MoveTo();
  action->initWithDuration(duration, position);
  action->autorelease();
  return action;
}

bool MoveTo::initWithDuration(float duration, const Vec2& position) {
  endPosition_ = position;
  // The distance depends on where the target stands, so a zero delta is held until
  // startWithTarget.
  return MoveBy::initWithDuration(duration, {});
}

MoveTo* MoveTo::clone() const { return create(getDuration(), endPosition_); }

MoveTo* MoveTo::reverse() const {
  Log::assertion("platform/stage/MoveTo", "reverse", __LINE__);
  return nullptr;
}

void MoveTo::startWithTarget(Node* target) {
  MoveBy::startWithTarget(target);
  // Measured afresh at each start: from (30, 0) to (100, 0) the delta is (70, 0).
  delta_ = endPosition_ - target->getPosition();
}

}  // namespace stage
