/*
 * Builds and combines transforms that act on column vectors, so translation sits in column 3.
 * Products, point transforms and factories go through at(row, column), while the inverse indexes
 * the raw column-major array. The factories start from the default identity and overwrite the
 * cells that may differ.
 */
#include "platform/stage/Mat4.h"

#include <cmath>

namespace stage {

// Each cell is a row of this times a column of other, written to a separate matrix so that neither
// operand changes while it is read. For example, translation(5, 0, 0) * scale(2, 2, 1) takes the
// point (1, 1) to (7, 2): scaled first, then moved.
Mat4 Mat4::operator*(const Mat4& other) const {
  Mat4 product;
  for (int column = 0; column < 4; ++column) {
    for (int row = 0; row < 4; ++row) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) {
        sum += at(row, k) * other.at(k, column);
      }
      product.at(row, column) = sum;
    }
  }
  return product;
}

// Treats the point as (x, y, 0, 1), so column 2 plays no part. The division is skipped for w = 1,
// where it would change nothing, and for w = 0, where the undivided x and y are returned.
Vec2 Mat4::transformPoint(const Vec2& point) const {
  const float x = at(0, 0) * point.x + at(0, 1) * point.y + at(0, 3);
  const float y = at(1, 0) * point.x + at(1, 1) * point.y + at(1, 3);
  const float w = at(3, 0) * point.x + at(3, 1) * point.y + at(3, 3);
  return w != 0.0f && w != 1.0f ? Vec2{x / w, y / w} : Vec2{x, y};
}

Mat4 Mat4::inverted() const {
  // Cofactor expansion; the matrices here are small transforms, so precision is ample.
  const auto& a = m;
  // Receives the cofactors already transposed and in the same column-major order as m, so dividing
  // by the determinant is all that remains.
  std::array<float, 16> inv{};
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
           a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
           a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
           a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
            a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
           a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
           a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
           a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
            a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
           a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
           a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
            a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
            a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
           a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
           a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
            a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
            a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
  // Row 0 of the cofactors times column 0 of the matrix. For scale(2, 4, 1), inv[0] is 4 and the
  // determinant 8, so the result's first cell is 0.5.
  const float determinant = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  // Just an exact zero counts as singular; a tiny determinant still divides and gives very large
  // cells.
  if (determinant == 0.0f) {
    return identity();
  }
  Mat4 result;
  for (int i = 0; i < 16; ++i) {
    result.m[i] = inv[i] / determinant;
  }
  return result;
}

// Drops the z row, the z column and the bottom row, so a round trip through fromAffine gives back
// the same matrix only when those hold identity values.
AffineTransform Mat4::toAffine() const {
  return {at(0, 0), at(1, 0), at(0, 1), at(1, 1), at(0, 3), at(1, 3)};
}

Mat4 Mat4::fromAffine(const AffineTransform& t) {
  Mat4 result;
  result.at(0, 0) = t.a;
  result.at(1, 0) = t.b;
  result.at(0, 1) = t.c;
  result.at(1, 1) = t.d;
  result.at(0, 3) = t.tx;
  result.at(1, 3) = t.ty;
  return result;
}

Mat4 Mat4::translation(float x, float y, float z) {
  Mat4 result;
  result.at(0, 3) = x;
  result.at(1, 3) = y;
  result.at(2, 3) = z;
  return result;
}

Mat4 Mat4::scale(float sx, float sy, float sz) {
  Mat4 result;
  result.at(0, 0) = sx;
  result.at(1, 1) = sy;
  result.at(2, 2) = sz;
  return result;
}

Mat4 Mat4::rotationX(float radians) {
  Mat4 result;
  const float c = std::cos(radians), s = std::sin(radians);
  result.at(1, 1) = c;
  result.at(1, 2) = -s;
  result.at(2, 1) = s;
  result.at(2, 2) = c;
  return result;
}

// The minus sign sits below the diagonal, unlike in the other two rotations, because a positive
// turn about y goes from z towards x.
Mat4 Mat4::rotationY(float radians) {
  Mat4 result;
  const float c = std::cos(radians), s = std::sin(radians);
  result.at(0, 0) = c;
  result.at(0, 2) = s;
  result.at(2, 0) = -s;
  result.at(2, 2) = c;
  return result;
}

Mat4 Mat4::rotationZ(float radians) {
  Mat4 result;
  const float c = std::cos(radians), s = std::sin(radians);
  result.at(0, 0) = c;
  result.at(0, 1) = -s;
  result.at(1, 0) = s;
  result.at(1, 1) = c;
  return result;
}

// Maps the given box to -1..1 on each axis, with z negated: z = -zNear lands on -1 and z = -zFar
// on 1. With left 0 and right 800, x = 800 becomes 2 / 800 * 800 - 1 = 1. The two bounds of each
// axis must differ, as their difference is a divisor.
Mat4 Mat4::orthographic(float left, float right, float bottom, float top, float zNear, float zFar) {
  Mat4 result;
  result.at(0, 0) = 2.0f / (right - left);
  result.at(1, 1) = 2.0f / (top - bottom);
  result.at(2, 2) = -2.0f / (zFar - zNear);
  result.at(0, 3) = -(right + left) / (right - left);
  result.at(1, 3) = -(top + bottom) / (top - bottom);
  result.at(2, 3) = -(zFar + zNear) / (zFar - zNear);
  return result;
}

}  // namespace stage
