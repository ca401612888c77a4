#include "engine/core/Scheduler.h"

#include <algorithm>
#include <utility>

namespace engine::core {

void Scheduler::schedule(const std::string& name, Callback callback, Duration delay, std::uint32_t count) {
    if (count == 0) {
        return;
    }
    CallbackInfo timer{delay.count(), count, std::move(callback)};
    if (!processing_) {
        timers_.try_emplace(name, std::move(timer));
        return;
    }
    // An active timer that is about to be removed no longer counts as
    // existing: its successor waits in the additions and survives the flush.
    const bool activeAndLive = timers_.contains(name) && !isRemovalPending(name);
    if (!activeAndLive) {
        additions_.try_emplace(name, std::move(timer));
    }
}

void Scheduler::scheduleOnce(const std::string& name, Callback callback, Duration delay) {
    schedule(name, std::move(callback), delay, 1);
}

void Scheduler::unschedule(const std::string& name) {
    if (!processing_) {
        timers_.erase(name);
        return;
    }
    additions_.erase(name);
    if (timers_.contains(name) && !isRemovalPending(name)) {
        removals_.push_back(name);
    }
}

bool Scheduler::isScheduled(const std::string& name) const {
    return (timers_.contains(name) && !isRemovalPending(name)) || additions_.contains(name);
}

bool Scheduler::isRemovalPending(const std::string& name) const {
    return std::find(removals_.begin(), removals_.end(), name) != removals_.end();
}

// Removals go first so that a timer unscheduled and scheduled again under the
// same name is replaced, not lost.
void Scheduler::flush() {
    if (processing_) {
        return;
    }
    for (const auto& name : removals_) {
        timers_.erase(name);
    }
    removals_.clear();
    for (auto& [name, timer] : additions_) {
        timers_.try_emplace(name, std::move(timer));
    }
    additions_.clear();
}

void Scheduler::process(Duration elapsed) {
    if (processing_) {
        return;
    }
    flush();
    processing_ = true;
    // Callbacks cannot change the active map while the flag is set: their
    // schedule and unschedule calls are deferred.
    for (auto& [name, timer] : timers_) {
        if (!isRemovalPending(name)) {
            fire(name, timer, elapsed);
        }
    }
    processing_ = false;
    // Used-up timers leave at once, so the name is free before the next step.
    flush();
}

void Scheduler::fire(const std::string& name, CallbackInfo& timer, Duration elapsed) {
    if (timer.remaining > elapsed.count()) {
        timer.remaining -= elapsed.count();
        return;
    }
    timer.remaining = 0;
    --timer.count;
    // A used-up timer is on its way out before its callback runs, so the
    // callback may schedule a successor under the same name.
    if (timer.count == 0) {
        unschedule(name);
    }
    if (timer.callback) {
        timer.callback(elapsed);
    }
}

} // namespace engine::core
