#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "Classes/services/AdsPlatform.h"

namespace dravlon::testing {

// The engine thread of a test: the test's own thread, which runs what other
// threads queue for it when it drains the queue, and fires the one-shot timers
// when the test says that their time has come.
class FakeEngineThread {
public:
    AdsPlatform platform() {
        AdsPlatform platform;
        platform.runOnEngineThread = [this](std::function<void()> function) { queue(std::move(function)); };
        platform.runAfter = [this](float seconds, std::function<void()> function) {
            timers_.emplace_back(seconds, std::move(function));
        };
        platform.pixelToPoint = [](float x) { return x / 2.0f; };
        platform.pointToPixel = [](float x) { return x * 2.0f; };
        platform.pointToDp = [](float x) { return x; };
        platform.showTimeoutSeconds = 120.0f;
        return platform;
    }

    // Runs everything queued so far, on this thread.
    int drain() {
        std::deque<std::function<void()>> functions;
        {
            const std::lock_guard lock(mutex_);
            functions.swap(queued_);
        }
        for (auto& function : functions) {
            function();
        }
        return static_cast<int>(functions.size());
    }

    // Fires every timer due by then (the time since it was started).
    void fireTimers(float seconds) {
        std::vector<std::pair<float, std::function<void()>>> timers = std::exchange(timers_, {});
        for (auto& [delay, function] : timers) {
            if (delay <= seconds) {
                function();
            } else {
                timers_.emplace_back(delay, std::move(function));
            }
        }
    }

    bool isEngineThread() const { return std::this_thread::get_id() == engineThread_; }

private:
    void queue(std::function<void()> function) {
        const std::lock_guard lock(mutex_);
        queued_.push_back(std::move(function));
    }

    const std::thread::id engineThread_ = std::this_thread::get_id();
    std::mutex mutex_;
    std::deque<std::function<void()>> queued_;
    std::vector<std::pair<float, std::function<void()>>> timers_;
};

} // namespace dravlon::testing
