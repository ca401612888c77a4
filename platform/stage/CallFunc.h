/*
 * Wraps a function as an instant action.
 */
#pragma once

#include <functional>

#include "platform/stage/ActionInstant.h"

namespace stage {

// Calls a function once.
class CallFunc : public ActionInstant {
 public:
  static CallFunc* create(std::function<void()> function);
  CallFunc* clone() const override;
  // A call has no opposite, so the reverse calls the same function again.
  CallFunc* reverse() const override;
  void update(float t) override;

 private:
  CallFunc() = default;
  std::function<void()> function_;
};

}  // namespace stage
