#pragma once

#include "platform/stage/MoveBy.h"

namespace stage {

// Moves the target to a position.
class MoveTo : public MoveBy {
 public:
  static MoveTo* create(float duration, const Vec2& position);
  bool initWithDuration(float duration, const Vec2& position);
  MoveTo* clone() const override;
  // Not supported: an assertion line and null.
  MoveTo* reverse() const override;
  void startWithTarget(Node* target) override;

 private:
  MoveTo() = default;
  Vec2 endPosition_;
};

}  // namespace stage
