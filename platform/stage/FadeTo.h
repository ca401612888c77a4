#pragma once

#include <cstdint>

#include "platform/stage/ActionInterval.h"

namespace stage {

// Changes the target's opacity to a value, from whatever it is at the start.
class FadeTo : public ActionInterval {
 public:
  static FadeTo* create(float duration, std::uint8_t opacity);
  bool initWithDuration(float duration, std::uint8_t opacity);
  FadeTo* clone() const override;
  // Not supported: an assertion line and null.
  FadeTo* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  FadeTo() = default;

  std::uint8_t toOpacity_ = 255;
  std::uint8_t fromOpacity_ = 255;
};

}  // namespace stage
