/*
 * Blends the target's colour, channel by channel, from the one it has at the start to a fixed one.
 * The starting colour is read afresh at each start, so a clone needs just the duration and the end
 * colour.
 */
#include "platform/stage/TintTo.h"

#include "platform/stage/Log.h"
#include "platform/stage/Node.h"

namespace stage {
namespace {
std::uint8_t mix(std::uint8_t from, std::uint8_t to, float t) {
  // Adding 0.5 makes the cast round to nearest: 10 to 20 at t 0.25 is 12.5, which gives 13.
  return static_cast<std::uint8_t>(from + (static_cast<float>(to) - from) * t + 0.5f);
}
}  // namespace

TintTo* TintTo::create(float duration, const Color3B& color) {
  auto* action = new TintTo();
  action->initWithDuration(duration, color);
  action->autorelease();
  return action;
}

bool TintTo::initWithDuration(float duration, const Color3B& color) {
  to_ = color;
  return ActionInterval::initWithDuration(duration);
}

TintTo* TintTo::clone() const { return create(getDuration(), to_); }

TintTo* TintTo::reverse() const {
  Log::assertion("platform/stage/TintTo", "reverse", __LINE__);
  return nullptr;
}

void TintTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  from_ = target->getColor();
}

void TintTo::update(float t) {
  if (target_) target_->setColor({mix(from_.r, to_.r, t), mix(from_.g, to_.g, t), mix(from_.b, to_.b, t)});
}

}  // namespace stage
