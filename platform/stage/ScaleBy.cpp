/*
 * Reuses the interpolation of ScaleTo for relative scaling: the inherited end scales hold factors
 * here, and only the deltas are computed differently.
 */
#include "platform/stage/ScaleBy.h"

namespace stage {

ScaleBy* ScaleBy::create(float duration, float factor) { return create(duration, factor, factor); }

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
  auto* action = new ScaleBy();
  action->initWithDuration(duration, factorX, factorY);
  action->autorelease();
  return action;
}

ScaleBy* ScaleBy::clone() const { return create(getDuration(), endScaleX_, endScaleY_); }

// Reciprocal factors undo the scaling: 4 becomes 0.25.
ScaleBy* ScaleBy::reverse() const { return create(getDuration(), 1.0f / endScaleX_, 1.0f / endScaleY_); }

void ScaleBy::startWithTarget(Node* target) {
  ScaleTo::startWithTarget(target);
  // Must follow the base call, which reads the start scale and sets deltas that treat the factors
  // as end scales. Start 2 with factor 3 gives a delta of 4, ending at 6.
  deltaX_ = startScaleX_ * endScaleX_ - startScaleX_;
  deltaY_ = startScaleY_ * endScaleY_ - startScaleY_;
}

}  // namespace stage
