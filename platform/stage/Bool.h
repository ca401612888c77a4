#pragma once

#include "platform/stage/Ref.h"

namespace stage {

// A boolean, boxed as a reference-counted object.
class Bool : public Ref {
 public:
  static Bool* create(bool value);
  bool getValue() const { return value_; }

 private:
  explicit Bool(bool value) : value_(value) {}
  bool value_;
};

}  // namespace stage
