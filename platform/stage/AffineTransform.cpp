/*
 * Builds, combines and inverts 2D affine transforms as plain values, with no shared state.
 */
#include "platform/stage/AffineTransform.h"

#include <cmath>
#include <numbers>

namespace stage {

AffineTransform AffineTransform::after(const AffineTransform& first) const {
  return {a * first.a + c * first.b,   b * first.a + d * first.b,
          a * first.c + c * first.d,   b * first.c + d * first.d,
          a * first.tx + c * first.ty + tx, b * first.tx + d * first.ty + ty};
}

// Solves the two equations for x and y. With a = d = 2, b = c = 0 and tx = 10, the determinant is
// 4 and the result has a = 0.5 and tx = -5.
AffineTransform AffineTransform::inverted() const {
  const float determinant = a * d - b * c;
  if (determinant == 0.0f) {
    return identity();
  }
  const float inverse = 1.0f / determinant;
  return {d * inverse,  -b * inverse, -c * inverse, a * inverse,
          (c * ty - d * tx) * inverse, (b * tx - a * ty) * inverse};
}

AffineTransform AffineTransform::translation(float x, float y) { return {1, 0, 0, 1, x, y}; }

AffineTransform AffineTransform::scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }

AffineTransform AffineTransform::rotationDegrees(float degrees) {
  // The sign is flipped to turn clockwise with y pointing up: 90 degrees sends (1, 0) to (0, -1).
  const float radians = -degrees * std::numbers::pi_v<float> / 180.0f;
  const float cosine = std::cos(radians);
  const float sine = std::sin(radians);
  return {cosine, sine, -sine, cosine, 0, 0};
}

}  // namespace stage
