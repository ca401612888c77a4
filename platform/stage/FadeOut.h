#pragma once

#include "platform/stage/FadeTo.h"

namespace stage {

// Fades the target to fully transparent.
class FadeOut : public FadeTo {
 public:
  static FadeOut* create(float duration);
  FadeOut* clone() const override;
  FadeTo* reverse() const override;

 private:
  FadeOut() = default;
};

}  // namespace stage
