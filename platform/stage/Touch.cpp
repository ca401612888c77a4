/*
 * Tracks one touch's positions; after a start all three are equal, so the delta is zero.
 */
#include "platform/stage/Touch.h"

namespace stage {

void Touch::start(int id, const Vec2& location) {
  id_ = id;
  location_ = previousLocation_ = startLocation_ = location;
}

void Touch::moveTo(const Vec2& location) {
  previousLocation_ = location_;
  location_ = location;
}

}  // namespace stage
