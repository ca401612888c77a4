#include "platform/stage/RemoveSelf.h"

#include "platform/stage/Node.h"

namespace stage {

RemoveSelf* RemoveSelf::create(bool cleanup) {
  auto* action = new RemoveSelf();
  action->cleanup_ = cleanup;
  action->autorelease();
  return action;
}

RemoveSelf* RemoveSelf::clone() const { return create(cleanup_); }

RemoveSelf* RemoveSelf::reverse() const { return clone(); }

void RemoveSelf::update(float) {
  if (target_) target_->removeFromParentAndCleanup(cleanup_);
}

}  // namespace stage
