#pragma once

#include <array>

#include "platform/stage/AffineTransform.h"
#include "platform/stage/Vec2.h"

namespace stage {

// A 4x4 float matrix stored column-major, as uploaded to GL: element (row r, column c) is m[4c + r].
struct Mat4 {
  std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  float at(int row, int column) const { return m[4 * column + row]; }
  float& at(int row, int column) { return m[4 * column + row]; }

  // The product this x other (other applies first to a column vector).
  Mat4 operator*(const Mat4& other) const;
  bool operator==(const Mat4& other) const = default;
  Vec2 transformPoint(const Vec2& point) const;
  // The inverse, or the identity when the matrix is singular.
  Mat4 inverted() const;
  AffineTransform toAffine() const;

  static Mat4 identity() { return {}; }
  static Mat4 fromAffine(const AffineTransform& transform);
  static Mat4 translation(float x, float y, float z);
  static Mat4 scale(float sx, float sy, float sz);
  // Rotations by the given radians about the axes, counter-clockwise looking down the axis.
  static Mat4 rotationX(float radians);
  static Mat4 rotationY(float radians);
  static Mat4 rotationZ(float radians);
  static Mat4 orthographic(float left, float right, float bottom, float top, float zNear, float zFar);
};

}  // namespace stage
