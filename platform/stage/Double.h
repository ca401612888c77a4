#pragma once

#include "platform/stage/Ref.h"

namespace stage {

// A double, boxed as a reference-counted object.
class Double : public Ref {
 public:
  static Double* create(double value);
  double getValue() const { return value_; }

 private:
  explicit Double(double value) : value_(value) {}
  double value_;
};

}  // namespace stage
