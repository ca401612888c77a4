/*
 * The private constructor leaves create as the way to get one, so each instance starts out
 * autoreleased.
 */
#pragma once

#include "platform/stage/ActionInstant.h"

namespace stage {

// Makes the target invisible.
class Hide : public ActionInstant {
 public:
  static Hide* create();
  Hide* clone() const override;
  ActionInstant* reverse() const override;
  void update(float t) override;

 private:
  Hide() = default;
};

}  // namespace stage
