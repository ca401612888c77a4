#pragma once

#include "platform/stage/ActionInterval.h"

namespace stage {

// Rotates the target to an angle in degrees (clockwise), the short way round.
class RotateTo : public ActionInterval {
 public:
  static RotateTo* create(float duration, float degrees);
  bool initWithDuration(float duration, float degrees);
  RotateTo* clone() const override;
  // Not supported: an assertion line and null.
  RotateTo* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  RotateTo() = default;
  float endAngle_ = 0.0f;
  float startAngle_ = 0.0f;
  float delta_ = 0.0f;
};

}  // namespace stage
