#pragma once

#include <functional>

#include "platform/stage/ActionInterval.h"

namespace stage {

// Tweens a float from one value to another and hands each value to a callback.
class ActionFloat : public ActionInterval {
 public:
  using Callback = std::function<void(float value)>;

  static ActionFloat* create(float duration, float from, float to, Callback callback);
  bool initWithDuration(float duration, float from, float to, Callback callback);
  ActionFloat* clone() const override;
  ActionFloat* reverse() const override;
  void update(float t) override;

 private:
  ActionFloat() = default;
  float from_ = 0.0f;
  float to_ = 0.0f;
  Callback callback_;
};

}  // namespace stage
