/*
 * Creates autoreleased boxed booleans; a caller that keeps one must retain it.
 */
#include "platform/stage/Bool.h"

namespace stage {

Bool* Bool::create(bool value) {
  auto* boxed = new Bool(value);
  boxed->autorelease();
  return boxed;
}

}  // namespace stage
