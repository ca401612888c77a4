#pragma once

#include "platform/stage/Vec2.h"

namespace stage {

// A 2D affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct AffineTransform {
  float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f;
  float tx = 0.0f, ty = 0.0f;

  constexpr Vec2 apply(const Vec2& point) const {
    return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
  }
  // The transform that applies `first` and then this one.
  AffineTransform after(const AffineTransform& first) const;
  // The identity when the transform is not invertible.
  AffineTransform inverted() const;
  // False for a transform that squeezes the plane onto a line or a point (a node scaled to zero).
  constexpr bool isInvertible() const { return a * d - b * c != 0.0f; }
  constexpr bool operator==(const AffineTransform& other) const = default;

  static constexpr AffineTransform identity() { return {}; }
  static AffineTransform translation(float x, float y);
  static AffineTransform scale(float sx, float sy);
  // Clockwise rotation by the given degrees, as nodes rotate.
  static AffineTransform rotationDegrees(float degrees);
};

}  // namespace stage
