#pragma once

#include "platform/stage/ActionInterval.h"

namespace stage {

// Scales the target to a scale (per axis or uniform).
class ScaleTo : public ActionInterval {
 public:
  static ScaleTo* create(float duration, float scale);
  static ScaleTo* create(float duration, float scaleX, float scaleY);
  bool initWithDuration(float duration, float scaleX, float scaleY);
  ScaleTo* clone() const override;
  // Not supported: an assertion line and null.
  ScaleTo* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  ScaleTo() = default;

  float endScaleX_ = 1.0f, endScaleY_ = 1.0f;
  float startScaleX_ = 1.0f, startScaleY_ = 1.0f;
  float deltaX_ = 0.0f, deltaY_ = 0.0f;
};

}  // namespace stage
