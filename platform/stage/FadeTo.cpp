#include "platform/stage/FadeTo.h"

#include "platform/stage/Log.h"
#include "platform/stage/Node.h"

namespace stage {

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
  auto* action = new FadeTo();
  action->initWithDuration(duration, opacity);
  action->autorelease();
  return action;
}

bool FadeTo::initWithDuration(float duration, std::uint8_t opacity) {
  toOpacity_ = opacity;
  return ActionInterval::initWithDuration(duration);
}

FadeTo* FadeTo::clone() const { return create(getDuration(), toOpacity_); }

FadeTo* FadeTo::reverse() const {
  Log::assertion("platform/stage/FadeTo", "reverse", __LINE__);
  return nullptr;
}

void FadeTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  fromOpacity_ = target->getOpacity();
}

void FadeTo::update(float t) {
  if (target_ == nullptr) return;
  const float opacity = fromOpacity_ + (static_cast<float>(toOpacity_) - fromOpacity_) * t;
  target_->setOpacity(static_cast<std::uint8_t>(opacity + 0.5f));
}

}  // namespace stage
