#pragma once

#include "platform/stage/FiniteTimeAction.h"

namespace stage {

// An action without duration: its one step calls `update(1)`.
class ActionInstant : public FiniteTimeAction {
 public:
  bool isDone() const override { return true; }
  void step(float dt) override;
  ActionInstant* clone() const override = 0;
  ActionInstant* reverse() const override = 0;

 protected:
  ActionInstant() = default;
};

}  // namespace stage
