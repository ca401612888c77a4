/*
 * Toggles a node's visibility as progress advances, and puts back the saved visibility on stop.
 */
#include "platform/stage/Blink.h"

#include <cmath>

#include "platform/stage/Node.h"

namespace stage {

Blink* Blink::create(float duration, int times) {
  auto* action = new Blink();
  action->initWithDuration(duration, times);
  action->autorelease();
  return action;
}

bool Blink::initWithDuration(float duration, int times) {
  // At least one blink, so the slice in update never divides by zero.
  times_ = times > 0 ? times : 1;
  return ActionInterval::initWithDuration(duration);
}

Blink* Blink::clone() const { return create(getDuration(), times_); }

Blink* Blink::reverse() const { return clone(); }

void Blink::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  originalVisibility_ = target->isVisible();
}

void Blink::update(float t) {
  if (target_ == nullptr || isDone()) return;
  const float slice = 1.0f / static_cast<float>(times_);
  // Each slice is hidden first, then shown. With 2 times a slice is 0.5: t = 0.1 hides, 0.3 shows
  // and 0.6 hides again.
  target_->setVisible(std::fmod(t, slice) > slice / 2.0f);
}

void Blink::stop() {
  if (target_) target_->setVisible(originalVisibility_);
  ActionInterval::stop();
}

}  // namespace stage
