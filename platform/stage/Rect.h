#pragma once

#include "platform/stage/AffineTransform.h"
#include "platform/stage/Size.h"
#include "platform/stage/Vec2.h"

namespace stage {

// An axis-aligned rectangle: origin at its lower left corner.
struct Rect {
  Vec2 origin;
  Size size;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float width, float height) : origin(x, y), size(width, height) {}
  constexpr Rect(const Vec2& originValue, const Size& sizeValue) : origin(originValue), size(sizeValue) {}

  constexpr float getMinX() const { return origin.x; }
  constexpr float getMaxX() const { return origin.x + size.width; }
  constexpr float getMidX() const { return origin.x + size.width / 2.0f; }
  constexpr float getMinY() const { return origin.y; }
  constexpr float getMaxY() const { return origin.y + size.height; }
  constexpr float getMidY() const { return origin.y + size.height / 2.0f; }

  // Edges count as inside.
  bool containsPoint(const Vec2& point) const;
  bool intersectsRect(const Rect& other) const;
  Rect unionWithRect(const Rect& other) const;
  // The bounding box of this rectangle's four corners after the transform.
  Rect applyAffineTransform(const AffineTransform& transform) const;
  constexpr bool operator==(const Rect& other) const = default;

  static constexpr Rect zero() { return {}; }
};

}  // namespace stage
