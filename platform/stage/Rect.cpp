#include "platform/stage/Rect.h"

#include <algorithm>

namespace stage {

bool Rect::containsPoint(const Vec2& point) const {
  return point.x >= getMinX() && point.x <= getMaxX() && point.y >= getMinY() && point.y <= getMaxY();
}

bool Rect::intersectsRect(const Rect& other) const {
  return !(getMaxX() < other.getMinX() || other.getMaxX() < getMinX() || getMaxY() < other.getMinY() ||
           other.getMaxY() < getMinY());
}

Rect Rect::unionWithRect(const Rect& other) const {
  const float minX = std::min(getMinX(), other.getMinX());
  const float minY = std::min(getMinY(), other.getMinY());
  const float maxX = std::max(getMaxX(), other.getMaxX());
  const float maxY = std::max(getMaxY(), other.getMaxY());
  return {minX, minY, maxX - minX, maxY - minY};
}

Rect Rect::applyAffineTransform(const AffineTransform& transform) const {
  const Vec2 corners[] = {transform.apply({getMinX(), getMinY()}), transform.apply({getMaxX(), getMinY()}),
                          transform.apply({getMinX(), getMaxY()}), transform.apply({getMaxX(), getMaxY()})};
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const Vec2& corner : corners) {
    minX = std::min(minX, corner.x);
    maxX = std::max(maxX, corner.x);
    minY = std::min(minY, corner.y);
    maxY = std::max(maxY, corner.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace stage
