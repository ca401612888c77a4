#pragma once

#include "platform/stage/ScaleTo.h"

namespace stage {

// Multiplies the target's scale by a factor (per axis or uniform).
class ScaleBy : public ScaleTo {
 public:
  static ScaleBy* create(float duration, float factor);
  static ScaleBy* create(float duration, float factorX, float factorY);
  ScaleBy* clone() const override;
  ScaleBy* reverse() const override;
  void startWithTarget(Node* target) override;

 private:
  ScaleBy() = default;
};

}  // namespace stage
