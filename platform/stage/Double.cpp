/*
 * Creates autoreleased boxed doubles; a caller that keeps one must retain it.
 */
#include "platform/stage/Double.h"

namespace stage {

Double* Double::create(double value) {
  auto* boxed = new Double(value);
  boxed->autorelease();
  return boxed;
}

}  // namespace stage
