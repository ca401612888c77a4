#pragma once

#include "platform/stage/Action.h"

namespace stage {

// An action with a known duration in seconds.
class FiniteTimeAction : public Action {
 public:
  float getDuration() const { return duration_; }
  void setDuration(float duration) { duration_ = duration; }
  FiniteTimeAction* clone() const override = 0;
  FiniteTimeAction* reverse() const override = 0;

 protected:
  FiniteTimeAction() = default;

 private:
  float duration_ = 0.0f;
};

}  // namespace stage
