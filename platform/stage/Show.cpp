/*
 * Makes the target visible when updated; it keeps no state, so a clone is a new instance and the
 * reverse is a Hide.
 */
#include "platform/stage/Show.h"

#include "platform/stage/Hide.h"
#include "platform/stage/Node.h"

namespace stage {

Show* Show::create() {
  auto* action = new Show();
  action->autorelease();
  return action;
}

Show* Show::clone() const { return create(); }

ActionInstant* Show::reverse() const { return Hide::create(); }

void Show::update(float) {
  if (target_) target_->setVisible(true);
}

}  // namespace stage
