/*
 * Drives a retained inner action through update() alone, so this action's own clock sets the
 * timing.
 */
#include "platform/stage/ActionEase.h"

#include "platform/stage/RefPtr.h"

namespace stage {

ActionEase::~ActionEase() {
  if (inner_) inner_->release();
}

bool ActionEase::initWithAction(ActionInterval* action) {
  if (action == nullptr) return false;
  // Retain first, so re-passing the current inner action cannot destroy it.
  action->retain();
  if (inner_) inner_->release();
  inner_ = action;
  return ActionInterval::initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  inner_->startWithTarget(target);
}

void ActionEase::stop() {
  inner_->stop();
  ActionInterval::stop();
}

void ActionEase::update(float t) {
  // The inner update may drop the last outside reference to this action.
  RefPtr<ActionEase> keepAlive(this);
  inner_->update(ease(t));
}

}  // namespace stage
