/*
 * Maps one progress value onto two consecutive slots, split by their share of the total duration.
 * Longer lists become nested pairs, so the logic only ever handles two actions. The index of the
 * running slot, -1 when none has started, lets update finish one slot before starting the other.
 * Both slots are retained until they are replaced or the sequence is destroyed.
 */
#include "platform/stage/Sequence.h"

#include "platform/stage/DelayTime.h"
#include "platform/stage/Log.h"
#include "platform/stage/RefPtr.h"

namespace stage {

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
  return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
  if (actions.empty()) {
    Log::assertion("platform/stage/Sequence", "create", __LINE__);
    return nullptr;
  }
  // A zero-length wait fills the second slot, so a single action still yields a Sequence.
  if (actions.size() == 1) return createWithTwoActions(actions[0], DelayTime::create(0.0f));
  FiniteTimeAction* chain = actions[0];
  // A null element turns the chain null, and it stays null through the remaining rounds.
  for (std::size_t i = 1; i < actions.size(); ++i) chain = createWithTwoActions(chain, actions[i]);
  return static_cast<Sequence*>(chain);
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
  if (first == nullptr || second == nullptr) {
    Log::assertion("platform/stage/Sequence", "createWithTwoActions", __LINE__);
    return nullptr;
  }
  auto* sequence = new Sequence();
  sequence->initWithTwoActions(first, second);
  sequence->autorelease();
  return sequence;
}

Sequence::~Sequence() {
  for (FiniteTimeAction* action : actions_) {
    if (action) action->release();
  }
}

bool Sequence::initWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
  if (first == nullptr || second == nullptr) return false;
  // Retained before the old slots are released, so passing in an action already held does not
  // destroy it.
  first->retain();
  second->retain();
  for (FiniteTimeAction* action : actions_) {
    if (action) action->release();
  }
  actions_[0] = first;
  actions_[1] = second;
  last_ = -1;
  return ActionInterval::initWithDuration(first->getDuration() + second->getDuration());
}

Sequence* Sequence::clone() const { return createWithTwoActions(actions_[0]->clone(), actions_[1]->clone()); }

Sequence* Sequence::reverse() const {
  // The order flips as well as the actions: a then b becomes reversed b, then reversed a.
  FiniteTimeAction* second = actions_[1]->reverse();
  FiniteTimeAction* first = actions_[0]->reverse();
  return first && second ? createWithTwoActions(second, first) : nullptr;
}

void Sequence::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  const float duration = getDuration();
  // Durations of 1 and 3 give 0.25. With no total duration the split is 0, which sends progress
  // straight to the second slot.
  split_ = duration > 0.0f ? actions_[0]->getDuration() / duration : 0.0f;
  last_ = -1;
}

void Sequence::stop() {
  // Only the slot that is running gets stopped; nothing has started while the index is -1.
  if (last_ != -1) actions_[last_]->stop();
  ActionInterval::stop();
}

void Sequence::update(float t) {
  // Either slot may remove the target and so end this sequence's life: keep it until we return.
  RefPtr<Sequence> keepAlive(this);
  const int found = t < split_ ? 0 : 1;
  // Rescales t to the slot's own 0 to 1: with a split of 0.25, t = 0.5 is a third of the second
  // slot. The guards avoid dividing by a slot of zero width.
  const float localT = found == 0 ? (split_ > 0.0f ? t / split_ : 1.0f)
                                  : (split_ >= 1.0f ? 1.0f : (t - split_) / (1.0f - split_));
  if (found == 1) {
    // One frame jumped over the whole first slot, so it is started, brought to its end and stopped
    // here to keep its effect.
    if (last_ == -1) {
      actions_[0]->startWithTarget(target_);
      actions_[0]->update(1.0f);
      actions_[0]->stop();
    } else if (last_ == 0) {
      actions_[0]->update(1.0f);
      actions_[0]->stop();
    }
  } else if (last_ == 1) {
    // Played backwards past the split.
    actions_[1]->update(0.0f);
    actions_[1]->stop();
  }
  if (target_ == nullptr) return;  // the first slot ended the target's life
  // A slot that finished earlier gets no further updates while progress remains inside it.
  if (found == last_ && actions_[found]->isDone()) return;
  if (found != last_) actions_[found]->startWithTarget(target_);
  last_ = found;
  actions_[found]->update(localT);
}

}  // namespace stage
