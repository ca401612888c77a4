#include "platform/stage/ActionInterval.h"

#include <algorithm>

namespace stage {
namespace {
// Frame deltas add up with rounding; an action this close to its end counts as finished.
constexpr float EndTolerance = 1e-5f;
}  // namespace

bool ActionInterval::initWithDuration(float duration) {
  setDuration(std::max(duration, 0.0f));
  elapsed_ = 0.0f;
  return true;
}

bool ActionInterval::isDone() const { return elapsed_ + EndTolerance >= getDuration(); }

void ActionInterval::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  elapsed_ = 0.0f;
}

void ActionInterval::step(float dt) {
  elapsed_ += dt;
  const float duration = getDuration();
  const float progress = duration <= 0.0f || isDone() ? 1.0f : std::clamp(elapsed_ / duration, 0.0f, 1.0f);
  update(progress);
}

}  // namespace stage
