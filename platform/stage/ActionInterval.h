#pragma once

#include "platform/stage/FiniteTimeAction.h"

namespace stage {

// An action spread over its duration: each step adds the frame time and calls `update` with the
// progress elapsed / duration (1 at the end). Subclasses override `startWithTarget`, `update`,
// `clone` and `reverse`.
class ActionInterval : public FiniteTimeAction {
 public:
  bool initWithDuration(float duration);
  bool isDone() const override;
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  float getElapsed() const { return elapsed_; }
  ActionInterval* clone() const override = 0;
  ActionInterval* reverse() const override = 0;

 protected:
  ActionInterval() = default;

 private:
  float elapsed_ = 0.0f;
};

}  // namespace stage
