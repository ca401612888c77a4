#include "platform/stage/Repeat.h"

#include <algorithm>
#include <cmath>

#include "platform/stage/Log.h"
#include "platform/stage/RefPtr.h"

namespace stage {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
  if (action == nullptr) {
    Log::assertion("platform/stage/Repeat", "create", __LINE__);
    return nullptr;
  }
  auto* repeat = new Repeat();
  repeat->initWithAction(action, times);
  repeat->autorelease();
  return repeat;
}

Repeat::~Repeat() {
  if (inner_) inner_->release();
}

bool Repeat::initWithAction(FiniteTimeAction* action, unsigned int times) {
  action->retain();
  if (inner_) inner_->release();
  inner_ = action;
  times_ = std::max(times, 1u);
  return ActionInterval::initWithDuration(action->getDuration() * static_cast<float>(times_));
}

Repeat* Repeat::clone() const { return create(inner_->clone(), times_); }

Repeat* Repeat::reverse() const {
  FiniteTimeAction* reversed = inner_->reverse();
  return reversed ? create(reversed, times_) : nullptr;
}

void Repeat::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  completed_ = 0;
  inner_->startWithTarget(target);
}

void Repeat::stop() {
  inner_->stop();
  ActionInterval::stop();
}

void Repeat::update(float t) {
  RefPtr<Repeat> keepAlive(this);
  const float rounds = t * static_cast<float>(times_);
  const auto done = std::min(times_, static_cast<unsigned int>(std::floor(rounds)));
  // Finish every round this update passed over, then place the current one.
  while (completed_ < done) {
    inner_->update(1.0f);
    inner_->stop();
    ++completed_;
    if (completed_ < times_) inner_->startWithTarget(target_);
  }
  if (completed_ < times_) inner_->update(rounds - static_cast<float>(completed_));
}

}  // namespace stage
