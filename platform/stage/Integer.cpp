/*
 * Boxes an int in an autoreleased object that a caller retains to keep.
 */
#include "platform/stage/Integer.h"

namespace stage {

Integer* Integer::create(int value) {
  auto* boxed = new Integer(value);
  boxed->autorelease();
  return boxed;
}

}  // namespace stage
