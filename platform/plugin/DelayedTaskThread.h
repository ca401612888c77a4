#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace stage::plugin {

// One worker thread that runs functions after a delay, in order of their due
// time (then of posting). Tasks still waiting when it is destroyed are dropped.
class DelayedTaskThread {
public:
    using Clock = std::chrono::steady_clock;

    DelayedTaskThread();
    ~DelayedTaskThread();
    DelayedTaskThread(const DelayedTaskThread&) = delete;
    DelayedTaskThread& operator=(const DelayedTaskThread&) = delete;

    void post(Clock::duration delay, std::function<void()> task);

    // Blocks until no task is waiting or running.
    void waitUntilIdle();

private:
    using Key = std::pair<Clock::time_point, std::uint64_t>;

    void run();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<Key, std::function<void()>> tasks_;
    std::uint64_t nextSequence_ = 0;
    bool running_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace stage::plugin
