#pragma once

#include "platform/stage/ActionInterval.h"

namespace stage {

// Rotates the target by an angle in degrees (clockwise).
class RotateBy : public ActionInterval {
 public:
  static RotateBy* create(float duration, float degrees);
  bool initWithDuration(float duration, float degrees);
  RotateBy* clone() const override;
  RotateBy* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  RotateBy() = default;
  float delta_ = 0.0f;
  float startAngle_ = 0.0f;
};

}  // namespace stage
