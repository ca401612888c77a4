/*
 * Feeds the same progress value to two actions of equal length, after padding the shorter one with
 * a delay. Longer lists become nested pairs. The slots that run are kept apart from the actions
 * passed in, so that clone and reverse work on the unpadded ones. References are held to all four
 * pointers, even where two are the same object.
 */
#include "platform/stage/Spawn.h"

#include <algorithm>

#include "platform/stage/DelayTime.h"
#include "platform/stage/Log.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/Sequence.h"

namespace stage {

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
  return create(std::vector<FiniteTimeAction*>(actions));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
  if (actions.empty()) {
    Log::assertion("platform/stage/Spawn", "create", __LINE__);
    return nullptr;
  }
  // The zero-length wait makes a single action a valid pair.
  if (actions.size() == 1) return createWithTwoActions(actions[0], DelayTime::create(0.0f));
  FiniteTimeAction* chain = actions[0];
  for (std::size_t i = 1; i < actions.size(); ++i) chain = createWithTwoActions(chain, actions[i]);
  return static_cast<Spawn*>(chain);
}

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
  if (first == nullptr || second == nullptr) {
    Log::assertion("platform/stage/Spawn", "createWithTwoActions", __LINE__);
    return nullptr;
  }
  auto* spawn = new Spawn();
  spawn->initWithTwoActions(first, second);
  spawn->autorelease();
  return spawn;
}

Spawn::~Spawn() {
  for (FiniteTimeAction* action : {one_, two_, originalOne_, originalTwo_}) {
    if (action) action->release();
  }
}

bool Spawn::initWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
  if (first == nullptr || second == nullptr) return false;
  const float d1 = first->getDuration();
  const float d2 = second->getDuration();
  FiniteTimeAction* one = first;
  FiniteTimeAction* two = second;
  // Equal lengths let both slots share one t. With durations 3 and 1, the second becomes a
  // sequence of itself and a wait of 2.
  if (d1 > d2) two = Sequence::createWithTwoActions(second, DelayTime::create(d1 - d2));
  if (d2 > d1) one = Sequence::createWithTwoActions(first, DelayTime::create(d2 - d1));
  // New references come before the old ones are released, in case an action is passed in again. An
  // unpadded action is retained twice, matching the destructor, which releases each pointer
  // separately.
  for (FiniteTimeAction* action : {one, two, first, second}) action->retain();
  for (FiniteTimeAction* action : {one_, two_, originalOne_, originalTwo_}) {
    if (action) action->release();
  }
  one_ = one;
  two_ = two;
  originalOne_ = first;
  originalTwo_ = second;
  return ActionInterval::initWithDuration(std::max(d1, d2));
}

// Starts from the originals; cloning the padded slots would lose track of which part is padding.
Spawn* Spawn::clone() const { return createWithTwoActions(originalOne_->clone(), originalTwo_->clone()); }

Spawn* Spawn::reverse() const {
  // Reversing the originals puts the padding after the shorter action again, so both reversed
  // actions start together.
  FiniteTimeAction* first = originalOne_->reverse();
  FiniteTimeAction* second = originalTwo_->reverse();
  return first && second ? createWithTwoActions(first, second) : nullptr;
}

void Spawn::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  one_->startWithTarget(target);
  two_->startWithTarget(target);
}

void Spawn::stop() {
  one_->stop();
  two_->stop();
  ActionInterval::stop();
}

void Spawn::update(float t) {
  // An action may cause this spawn to be released; the reference keeps the second slot reachable
  // after the first update.
  RefPtr<Spawn> keepAlive(this);
  one_->update(t);
  two_->update(t);
}

}  // namespace stage
