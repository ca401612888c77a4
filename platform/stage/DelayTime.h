/*
 * Declares an interval action that only lets time pass.
 */
#pragma once

#include "platform/stage/ActionInterval.h"

namespace stage {

// Waits for its duration.
class DelayTime : public ActionInterval {
 public:
  static DelayTime* create(float duration);
  DelayTime* clone() const override;
  DelayTime* reverse() const override;
  // Progress changes nothing; the duration kept by the base does the waiting.
  void update(float) override {}

 private:
  DelayTime() = default;
};

}  // namespace stage
