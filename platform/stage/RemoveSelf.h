#pragma once

#include "platform/stage/ActionInstant.h"

namespace stage {

// Removes the target from its parent, with clean-up unless told otherwise.
class RemoveSelf : public ActionInstant {
 public:
  static RemoveSelf* create(bool cleanup = true);
  RemoveSelf* clone() const override;
  RemoveSelf* reverse() const override;
  void update(float t) override;

 private:
  RemoveSelf() = default;
  bool cleanup_ = true;
};

}  // namespace stage
