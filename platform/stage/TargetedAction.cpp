/*
 * Wraps an action so that it drives a fixed node while the wrapper itself is run on some other
 * node. Start, update and stop are passed on to the inner action, which receives the fixed node at
 * the start. Clones and reversals wrap a new inner action around the same node.
 */
#include "platform/stage/TargetedAction.h"

#include "platform/stage/Log.h"
#include "platform/stage/Node.h"
#include "platform/stage/RefPtr.h"

namespace stage {

TargetedAction* TargetedAction::create(Node* target, FiniteTimeAction* action) {
  if (target == nullptr || action == nullptr) {
    Log::assertion("platform/stage/TargetedAction", "create", __LINE__);
    return nullptr;
  }
  auto* targeted = new TargetedAction();
  target->retain();
  action->retain();
  targeted->forcedTarget_ = target;
  targeted->action_ = action;
  targeted->initWithDuration(action->getDuration());
  targeted->autorelease();
  return targeted;
}

TargetedAction::~TargetedAction() {
  if (action_) action_->release();
  if (forcedTarget_) forcedTarget_->release();
}

TargetedAction* TargetedAction::clone() const { return create(forcedTarget_, action_->clone()); }

TargetedAction* TargetedAction::reverse() const {
  FiniteTimeAction* reversed = action_->reverse();
  return reversed ? create(forcedTarget_, reversed) : nullptr;
}

void TargetedAction::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  action_->startWithTarget(forcedTarget_);
}

void TargetedAction::stop() {
  action_->stop();
  ActionInterval::stop();
}

void TargetedAction::update(float t) {
  // Holds a reference until the inner update returns, in case that update drops the last other
  // one.
  RefPtr<TargetedAction> keepAlive(this);
  action_->update(t);
}

}  // namespace stage
