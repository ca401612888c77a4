/*
 * Runs keyed timers and then per-frame updates once per frame, and hands over functions queued by
 * other threads. Entries are shared pointers with a cancelled flag: update walks copies of the
 * lists, so callbacks can change the real lists, and the flag tells the copies which entries are
 * dead. One pause flag per target covers its timers and its update alike. The mutex guards only
 * the function queue; the other containers have no lock and belong to a single thread.
 */
#include "platform/stage/Scheduler.h"

#include <algorithm>

namespace stage {

struct Scheduler::Timer {
  Callback callback;
  const void* target;
  std::string key;
  float interval;
  unsigned int repeat;
  float delay;
  float elapsed = 0.0f;
  unsigned int timesCalled = 0;
  bool cancelled = false;
};

struct Scheduler::Update {
  Callback callback;
  const void* target;
  int priority;
  bool cancelled = false;
};

Scheduler::~Scheduler() = default;

void Scheduler::schedule(Callback callback, const void* target, float interval, unsigned int repeat, float delay,
                         bool paused, const std::string& key) {
  // An existing pause flag wins; the argument counts only when the target has no flag yet.
  pausedByTarget_.try_emplace(target, paused);
  if (auto existing = findTimer(key, target)) {
    // Elapsed time and call count carry on. A timer that has fired 3 times and now gets a repeat
    // of 4 has 2 calls left.
    existing->interval = interval;
    existing->repeat = repeat;
    existing->delay = delay;
    existing->callback = std::move(callback);
    return;
  }
  timers_.push_back(std::make_shared<Timer>(Timer{std::move(callback), target, key, interval, repeat, delay}));
}

void Scheduler::schedule(Callback callback, const void* target, float interval, bool paused, const std::string& key) {
  schedule(std::move(callback), target, interval, RepeatForever, 0.0f, paused, key);
}

void Scheduler::unschedule(const std::string& key, const void* target) {
  if (auto timer = findTimer(key, target)) {
    // The flag is needed besides the removal, because a running update may still hold this timer
    // in its copy.
    timer->cancelled = true;
    removeCancelled();
    forgetPauseIfUnused(target);
  }
}

void Scheduler::unscheduleAllForTarget(const void* target) {
  for (auto& timer : timers_) {
    if (timer->target == target) timer->cancelled = true;
  }
  for (auto& update : updates_) {
    if (update->target == target) update->cancelled = true;
  }
  removeCancelled();
  pausedByTarget_.erase(target);
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
  return findTimer(key, target) != nullptr;
}

void Scheduler::scheduleUpdate(Callback update, const void* target, int priority, bool paused) {
  pausedByTarget_.try_emplace(target, paused);
  unscheduleUpdate(target);
  // Dropping the old update erases the pause flag if it was the target's last entry, so the flag
  // is put in again.
  pausedByTarget_.try_emplace(target, paused);
  auto entry = std::make_shared<Update>(Update{std::move(update), target, priority});
  // Inserts behind equal priorities to keep scheduling order: a new 0 in the list 0, 0, 5 lands at
  // index 2.
  const auto position = std::upper_bound(updates_.begin(), updates_.end(), priority,
                                         [](int value, const auto& other) { return value < other->priority; });
  updates_.insert(position, std::move(entry));
}

void Scheduler::unscheduleUpdate(const void* target) {
  bool found = false;
  for (auto& update : updates_) {
    if (update->target == target && !update->cancelled) {
      update->cancelled = true;
      found = true;
    }
  }
  if (found) {
    removeCancelled();
    forgetPauseIfUnused(target);
  }
}

bool Scheduler::isUpdateScheduled(const void* target) const {
  return std::any_of(updates_.begin(), updates_.end(),
                     [target](const auto& update) { return update->target == target && !update->cancelled; });
}

void Scheduler::pauseTarget(const void* target) {
  // Has no effect on a target with no entry, so pausing before scheduling is not remembered.
  if (auto it = pausedByTarget_.find(target); it != pausedByTarget_.end()) it->second = true;
}

void Scheduler::resumeTarget(const void* target) {
  if (auto it = pausedByTarget_.find(target); it != pausedByTarget_.end()) it->second = false;
}

bool Scheduler::isTargetPaused(const void* target) const { return isPaused(target); }

void Scheduler::runOnEngineThread(std::function<void()> function) {
  std::lock_guard lock(queueMutex_);
  queuedFunctions_.push_back(std::move(function));
}

void Scheduler::runQueuedFunctions() {
  std::deque<std::function<void()>> functions;
  {
    std::lock_guard lock(queueMutex_);
    // Taking the whole queue under the lock and running it outside lets a function queue another
    // without deadlock; that one waits for the next call.
    functions.swap(queuedFunctions_);
  }
  for (auto& function : functions) {
    function();
  }
}

void Scheduler::update(float dt) {
  // Snapshots: callbacks may schedule and unschedule freely; a cancelled entry is skipped and
  // one scheduled now first runs in the next frame.
  const auto timers = timers_;
  for (const auto& timer : timers) {
    if (timer->cancelled || isPaused(timer->target)) continue;
    if (!fireTimer(*timer, dt)) {
      timer->cancelled = true;
    }
  }
  // Copied after the timers have run, so an update scheduled by a timer callback is already in it.
  const auto updates = updates_;
  for (const auto& update : updates) {
    if (!update->cancelled && !isPaused(update->target)) {
      update->callback(dt);
    }
  }
  removeCancelled();
  // Comes after the removal because the check scans the live lists, where a cancelled entry would
  // still count as use.
  for (const auto& timer : timers) {
    if (timer->cancelled) forgetPauseIfUnused(timer->target);
  }
}

// Returns true while the timer should stay and false once it is finished or cancelled. A long
// frame is caught up in several calls: an interval of 0.5 and a delta of 1.2 give two calls and
// leave 0.2 elapsed.
bool Scheduler::fireTimer(Timer& timer, float dt) {
  // Frame deltas add up with rounding; a timer due within this tolerance fires now.
  constexpr float tolerance = 1e-4f;
  timer.elapsed += dt;
  for (;;) {
    // The delay replaces the interval for the first call only.
    const float due = timer.timesCalled == 0 && timer.delay > 0.0f ? timer.delay : timer.interval;
    if (timer.elapsed + tolerance < due) return true;
    // Clamped because the tolerance lets a timer fire slightly early, which would leave a negative
    // remainder.
    timer.elapsed = due > 0.0f ? std::max(0.0f, timer.elapsed - due) : 0.0f;
    ++timer.timesCalled;
    // A repeat of 2 makes the third call the last, as 3 > 2.
    const bool last = timer.repeat != RepeatForever && timer.timesCalled > timer.repeat;
    const Callback callback = timer.callback;  // the callback may reschedule or unschedule itself
    // Timed callbacks receive the period that was due, not the frame delta; every-frame timers
    // receive the delta.
    callback(due > 0.0f ? due : dt);
    if (last || timer.cancelled) return false;
    if (due <= 0.0f) return true;  // every-frame timers fire once per frame
  }
}

void Scheduler::unscheduleAll() {
  // Flagged before clearing so that an update in progress skips the entries left in its copies.
  for (auto& timer : timers_) timer->cancelled = true;
  for (auto& update : updates_) update->cancelled = true;
  timers_.clear();
  updates_.clear();
  pausedByTarget_.clear();
  std::lock_guard lock(queueMutex_);
  queuedFunctions_.clear();
}

std::shared_ptr<Scheduler::Timer> Scheduler::findTimer(const std::string& key, const void* target) const {
  for (const auto& timer : timers_) {
    // Cancelled timers are passed over, so a key can be scheduled afresh before the old entry is
    // removed.
    if (!timer->cancelled && timer->target == target && timer->key == key) return timer;
  }
  return nullptr;
}

void Scheduler::removeCancelled() {
  std::erase_if(timers_, [](const auto& timer) { return timer->cancelled; });
  std::erase_if(updates_, [](const auto& update) { return update->cancelled; });
}

bool Scheduler::isPaused(const void* target) const {
  const auto it = pausedByTarget_.find(target);
  return it != pausedByTarget_.end() && it->second;
}

void Scheduler::forgetPauseIfUnused(const void* target) {
  const bool used = std::any_of(timers_.begin(), timers_.end(), [target](const auto& t) { return t->target == target; }) ||
                    std::any_of(updates_.begin(), updates_.end(), [target](const auto& u) { return u->target == target; });
  if (!used) pausedByTarget_.erase(target);
}

}  // namespace stage
