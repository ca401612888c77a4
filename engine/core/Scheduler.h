#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::core {

// Named timers in logical milliseconds that advance only when `process` is
// called (once per frame by the game driver).
//
// A repeat count of 0 schedules nothing: a timer always fires at least once,
// and the count can never wrap round to "unlimited".
class Scheduler {
public:
    using Duration = std::chrono::milliseconds;
    using Callback = std::function<void(Duration)>;

    static constexpr std::uint32_t Forever = 4294967295U;

    struct CallbackInfo {
        std::int64_t remaining = 0;
        std::uint32_t count = 0;
        Callback callback;
    };

    void schedule(const std::string& name, Callback callback, Duration delay, std::uint32_t count);
    void scheduleOnce(const std::string& name, Callback callback, Duration delay);
    void unschedule(const std::string& name);
    bool isScheduled(const std::string& name) const;

    void process(Duration elapsed);
    void flush();

private:
    using TimerMap = std::unordered_map<std::string, CallbackInfo>;

    bool isRemovalPending(const std::string& name) const;
    void fire(const std::string& name, CallbackInfo& timer, Duration elapsed);

    bool processing_ = false;
    TimerMap timers_;
    TimerMap additions_;
    std::vector<std::string> removals_;
};

} // namespace engine::core
