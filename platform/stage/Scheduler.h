#pragma once

#include <climits>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/stage/Ref.h"

namespace stage {

// Keyed timers and per-frame updates of targets, plus the queue of functions that other threads
// hand to the engine thread. Targets are identities only: the scheduler never retains them, so a
// target unschedules itself before it goes (nodes do so in their destructor).
class Scheduler : public Ref {
 public:
  using Callback = std::function<void(float elapsed)>;
  static constexpr unsigned int RepeatForever = UINT_MAX - 1;

  Scheduler() = default;
  ~Scheduler() override;

  // A timer under `key` for `target`: first call after `delay` (or after `interval` when the
  // delay is 0), then every `interval` seconds (0: every frame), `repeat` + 1 calls in all.
  // Scheduling an existing key again updates its interval, repeat and delay.
  void schedule(Callback callback, const void* target, float interval, unsigned int repeat, float delay,
                bool paused, const std::string& key);
  void schedule(Callback callback, const void* target, float interval, bool paused, const std::string& key);
  void unschedule(const std::string& key, const void* target);
  void unscheduleAllForTarget(const void* target);
  bool isScheduled(const std::string& key, const void* target) const;

  // The per-frame update of `target`, called once per frame; lower priorities run first,
  // equal priorities in the order they were scheduled.
  void scheduleUpdate(Callback update, const void* target, int priority, bool paused);
  void unscheduleUpdate(const void* target);
  bool isUpdateScheduled(const void* target) const;

  void pauseTarget(const void* target);
  void resumeTarget(const void* target);
  bool isTargetPaused(const void* target) const;

  // Runs `function` on the engine thread at the start of the next frame. Safe from any thread;
  // functions run in the order they were queued.
  void runOnEngineThread(std::function<void()> function);
  // Runs the functions queued so far (the director calls this once per frame).
  void runQueuedFunctions();

  // One frame: timers (in the order they were scheduled), then per-frame updates.
  void update(float dt);
  void unscheduleAll();

 private:
  struct Timer;
  struct Update;

  std::shared_ptr<Timer> findTimer(const std::string& key, const void* target) const;
  static bool fireTimer(Timer& timer, float dt);
  void removeCancelled();
  bool isPaused(const void* target) const;
  void forgetPauseIfUnused(const void* target);

  std::vector<std::shared_ptr<Timer>> timers_;
  std::vector<std::shared_ptr<Update>> updates_;
  std::unordered_map<const void*, bool> pausedByTarget_;
  std::mutex queueMutex_;
  std::deque<std::function<void()>> queuedFunctions_;
};

}  // namespace stage
