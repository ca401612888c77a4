/*
 * Defines a small constexpr value type for dimensions, scaled uniformly and convertible to a
 * vector with width as x and height as y.
 */
#pragma once

#include "platform/stage/Vec2.h"

namespace stage {

// A width and height in points.
struct Size {
  float width = 0.0f;
  float height = 0.0f;

  constexpr Size() = default;
  constexpr Size(float widthValue, float heightValue) : width(widthValue), height(heightValue) {}

  constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
  // The divisor must not be zero; it is not checked.
  constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
  // Compares both members exactly, with no rounding tolerance.
  constexpr bool operator==(const Size& other) const = default;
  constexpr Vec2 toVec2() const { return {width, height}; }

  static constexpr Size zero() { return {0.0f, 0.0f}; }
};

}  // namespace stage
