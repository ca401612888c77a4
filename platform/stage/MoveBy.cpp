/*
 * Moves its target along a delta while leaving room for other movers. startWithTarget records
 * where the path begins, and each update sets the position from that start and the progress.
 */
#include "platform/stage/MoveBy.h"

#include "platform/stage/Node.h"

namespace stage {

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
  auto* action = new MoveBy();
  action->initWithDuration(duration, delta);
  action->autorelease();
  return action;
}

bool MoveBy::initWithDuration(float duration, const Vec2& delta) {
  delta_ = delta;
  return ActionInterval::initWithDuration(duration);
}

MoveBy* MoveBy::clone() const { return create(getDuration(), delta_); }

MoveBy* MoveBy::reverse() const { return create(getDuration(), -delta_); }

void MoveBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  startPosition_ = previousPosition_ = target->getPosition();
}

void MoveBy::update(float t) {
  if (target_ == nullptr) return;
  // Whatever else moved the target since the last update shifts the path.
  startPosition_ += target_->getPosition() - previousPosition_;
  // With start (10, 0), delta (100, 0) and t = 0.5 the target goes to (60, 0); if something else
  // then adds 5 to x, the next update begins from (15, 0).
  const Vec2 position = startPosition_ + delta_ * t;
  target_->setPosition(position);
  previousPosition_ = position;
}

}  // namespace stage
