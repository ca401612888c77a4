#pragma once

#include "platform/stage/Ref.h"
#include "platform/stage/Vec2.h"

namespace stage {

// One finger on the screen, in design-resolution points (y grows upwards).
class Touch : public Ref {
 public:
  Touch() = default;

  int getId() const { return id_; }
  const Vec2& getLocation() const { return location_; }
  const Vec2& getPreviousLocation() const { return previousLocation_; }
  const Vec2& getStartLocation() const { return startLocation_; }
  Vec2 getDelta() const { return location_ - previousLocation_; }

  // The first position of a new touch.
  void start(int id, const Vec2& location);
  // A later position: the current one becomes the previous one.
  void moveTo(const Vec2& location);

 private:
  int id_ = 0;
  Vec2 location_;
  Vec2 previousLocation_;
  Vec2 startLocation_;
};

}  // namespace stage
