/*
 * A small value type for float coordinates, with arithmetic that works on each axis separately.
 * Equality is exact, so positions that went through different calculations are better compared
 * with the tolerance version.
 */
#pragma once

#include <cmath>

namespace stage {

// A 2D point or vector in points (y grows upwards).
struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vec2() = default;
  constexpr Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}

  constexpr Vec2 operator+(const Vec2& other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(const Vec2& other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  Vec2& operator+=(const Vec2& other) { x += other.x; y += other.y; return *this; }
  Vec2& operator-=(const Vec2& other) { x -= other.x; y -= other.y; return *this; }
  Vec2& operator*=(float factor) { x *= factor; y *= factor; return *this; }
  constexpr bool operator==(const Vec2& other) const = default;

  float length() const { return std::sqrt(x * x + y * y); }
  float distance(const Vec2& other) const { return (*this - other).length(); }
  constexpr float dot(const Vec2& other) const { return x * other.x + y * other.y; }
  // Each axis is checked on its own, limit included, so the accepted area is a square and not a
  // circle: with tolerance 1, (0, 0) and (1, 1) match although they are about 1.41 apart. A
  // negative tolerance matches nothing.
  bool fuzzyEquals(const Vec2& other, float tolerance) const {
    return std::fabs(x - other.x) <= tolerance && std::fabs(y - other.y) <= tolerance;
  }

  static constexpr Vec2 zero() { return {0.0f, 0.0f}; }
  static constexpr Vec2 one() { return {1.0f, 1.0f}; }
};

}  // namespace stage
