/*
 * Keeps running actions in the order added, with a per-target record of their count and pause
 * state. Each frame, update() steps a copy of the list, and finished or removed actions leave
 * through removeEntry, so counts and references are settled in one place. Callbacks may add or
 * remove actions during a pass, which is why update and removeWhere walk copies and check the
 * removed flag.
 */
#include "platform/stage/ActionManager.h"

#include <algorithm>

#include "platform/stage/Action.h"
#include "platform/stage/Log.h"
#include "platform/stage/Node.h"
#include "platform/stage/RefPtr.h"

namespace stage {

ActionManager::~ActionManager() { removeAllActions(); }

void ActionManager::addAction(Action* action, Node* target, bool paused) {
  if (action == nullptr || target == nullptr) {
    Log::assertion("platform/stage/ActionManager", "addAction", __LINE__);
    return;
  }
  const bool alreadyRunning = std::any_of(entries_.begin(), entries_.end(), [action](const auto& entry) {
    return entry->action == action && !entry->removed;
  });
  if (alreadyRunning) {
    Log::assertion("platform/stage/ActionManager", "addAction", __LINE__);
    return;
  }
  // try_emplace leaves an existing record alone, so `paused` counts only for a target's first
  // action.
  auto [state, isNew] = targets_.try_emplace(target, TargetState{0, paused});
  if (state->second.actionCount++ == 0) target->retain();
  action->retain();
  entries_.push_back(std::make_shared<Entry>(Entry{action, target, currentFrame_}));
  action->startWithTarget(target);
}

// The releases come last because they can run destructors that call back into the manager, whose
// lists are consistent by then. This does not call stop(); only update() does, for finished
// actions.
void ActionManager::removeEntry(const std::shared_ptr<Entry>& entry) {
  if (entry->removed) return;
  entry->removed = true;
  std::erase(entries_, entry);
  Node* target = entry->target;
  Action* action = entry->action;
  const auto state = targets_.find(target);
  const bool lastOfTarget = state != targets_.end() && --state->second.actionCount == 0;
  if (lastOfTarget) targets_.erase(state);
  action->release();
  if (lastOfTarget) target->release();
}

template <typename Predicate>
void ActionManager::removeWhere(Predicate predicate) {
  // Releases during the loop can change entries_, so it walks a copy; the removed check comes
  // first, because a removed entry's action may be gone.
  const auto entries = entries_;
  for (const auto& entry : entries) {
    if (!entry->removed && predicate(*entry)) removeEntry(entry);
  }
}

void ActionManager::removeAction(Action* action) {
  removeWhere([action](const Entry& entry) { return entry.action == action; });
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
  removeWhere([target](const Entry& entry) { return entry.target == target; });
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
  for (const auto& entry : entries_) {
    if (entry->target == target && entry->action->getTag() == tag) {
      // Passes a copy of the pointer, since the erase would change the list element that `entry`
      // refers to; the loop ends here because its iterators are no longer valid.
      removeEntry(std::shared_ptr<Entry>(entry));
      return;
    }
  }
}

void ActionManager::removeAllActionsByTag(int tag, const Node* target) {
  removeWhere([tag, target](const Entry& entry) { return entry.target == target && entry.action->getTag() == tag; });
}

void ActionManager::removeAllActions() {
  removeWhere([](const Entry&) { return true; });
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
  for (const auto& entry : entries_) {
    if (entry->target == target && entry->action->getTag() == tag) return entry->action;
  }
  return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
  const auto state = targets_.find(target);
  return state == targets_.end() ? 0 : state->second.actionCount;
}

// Does nothing for a target without actions; the pause is not remembered for later ones.
void ActionManager::pauseTarget(const Node* target) {
  if (auto state = targets_.find(target); state != targets_.end()) state->second.paused = true;
}

void ActionManager::resumeTarget(const Node* target) {
  if (auto state = targets_.find(target); state != targets_.end()) state->second.paused = false;
}

void ActionManager::update(float dt, std::uint64_t frame) {
  const auto entries = entries_;
  for (const auto& entry : entries) {
    // An action added while the frame is 7 is skipped by update(dt, 7) and first stepped by
    // update(dt, 8).
    if (entry->removed || entry->frameAdded >= frame) continue;
    const auto state = targets_.find(entry->target);
    if (state == targets_.end() || state->second.paused) continue;
    // A callback may stop this action or remove and destroy its target: both stay alive until
    // the step returns.
    RefPtr<Node> keepTarget(entry->target);
    RefPtr<Action> keepAction(entry->action);
    entry->action->step(dt);
    // The step may already have removed the entry, and then there is nothing left to stop.
    if (!entry->removed && entry->action->isDone()) {
      entry->action->stop();
      removeEntry(entry);
    }
  }
}

}  // namespace stage
