#pragma once

#include "platform/stage/ActionInterval.h"
#include "platform/stage/Vec2.h"

namespace stage {

// Moves the target by a delta. Moves that run at the same time on one target add up.
class MoveBy : public ActionInterval {
 public:
  static MoveBy* create(float duration, const Vec2& delta);
  bool initWithDuration(float duration, const Vec2& delta);
  MoveBy* clone() const override;
  MoveBy* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  MoveBy() = default;

  Vec2 delta_;
  Vec2 startPosition_;
  Vec2 previousPosition_;
};

}  // namespace stage
