#include "platform/stage/CallFunc.h"

namespace stage {

CallFunc* CallFunc::create(std::function<void()> function) {
  auto* action = new CallFunc();
  action->function_ = std::move(function);
  action->autorelease();
  return action;
}

CallFunc* CallFunc::clone() const { return create(function_); }

CallFunc* CallFunc::reverse() const { return clone(); }

void CallFunc::update(float) {
  // A copy: the function may destroy this action (by removing its target with clean-up).
  const auto function = function_;
  if (function) function();
}

}  // namespace stage
