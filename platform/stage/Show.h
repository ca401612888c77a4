#pragma once

#include "platform/stage/ActionInstant.h"

namespace stage {

// Makes the target visible.
class Show : public ActionInstant {
 public:
  static Show* create();
  Show* clone() const override;
  ActionInstant* reverse() const override;
  void update(float t) override;

 private:
  Show() = default;
};

}  // namespace stage
