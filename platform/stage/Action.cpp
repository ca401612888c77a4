/*
 * Supplies defaults: a plain action is done at once and its steps do nothing.
 */
#include "platform/stage/Action.h"

namespace stage {

Action::~Action() = default;

bool Action::isDone() const { return true; }

void Action::startWithTarget(Node* target) {
  target_ = target;
  originalTarget_ = target;
}

// The original target stays set.
void Action::stop() { target_ = nullptr; }

void Action::step(float) {}

void Action::update(float) {}

}  // namespace stage
