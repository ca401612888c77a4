#pragma once

#include "platform/stage/Ref.h"

namespace stage {

// An integer, boxed as a reference-counted object.
class Integer : public Ref {
 public:
  static Integer* create(int value);
  int getValue() const { return value_; }

 private:
  explicit Integer(int value) : value_(value) {}
  int value_;
};

}  // namespace stage
