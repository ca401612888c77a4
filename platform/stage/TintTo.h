#pragma once

#include "platform/stage/ActionInterval.h"
#include "platform/stage/Color3B.h"

namespace stage {

// Changes the target's colour to a colour.
class TintTo : public ActionInterval {
 public:
  static TintTo* create(float duration, const Color3B& color);
  bool initWithDuration(float duration, const Color3B& color);
  TintTo* clone() const override;
  // Not supported: an assertion line and null.
  TintTo* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  TintTo() = default;
  Color3B to_;
  Color3B from_;
};

}  // namespace stage
