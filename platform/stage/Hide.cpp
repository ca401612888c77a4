/*
 * Hides its target on any update, whatever the progress value; its copies come from create and its
 * reverse is a Show.
 */
#include "platform/stage/Hide.h"

#include "platform/stage/Show.h"
#include "platform/stage/Node.h"

namespace stage {

Hide* Hide::create() {
  auto* action = new Hide();
  action->autorelease();
  return action;
}

Hide* Hide::clone() const { return create(); }

ActionInstant* Hide::reverse() const { return Show::create(); }

void Hide::update(float) {
  if (target_) target_->setVisible(false);
}

}  // namespace stage
