#pragma once

#include "platform/stage/FadeTo.h"

namespace stage {

// Fades the target to fully opaque.
class FadeIn : public FadeTo {
 public:
  static FadeIn* create(float duration);
  FadeIn* clone() const override;
  FadeTo* reverse() const override;

 private:
  FadeIn() = default;
};

}  // namespace stage
