#include "platform/plugin/DelayedTaskThread.h"

namespace stage::plugin {

DelayedTaskThread::DelayedTaskThread() : thread_([this] { run(); }) {}

DelayedTaskThread::~DelayedTaskThread() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void DelayedTaskThread::post(Clock::duration delay, std::function<void()> task) {
    {
        const std::lock_guard lock(mutex_);
        tasks_.emplace(Key{Clock::now() + delay, nextSequence_++}, std::move(task));
    }
    changed_.notify_all();
}

void DelayedTaskThread::waitUntilIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return (tasks_.empty() && !running_) || stopping_; });
}

void DelayedTaskThread::run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (tasks_.empty()) {
            changed_.wait(lock);
            continue;
        }
        const auto first = tasks_.begin();
        if (first->first.first > Clock::now()) {
            changed_.wait_until(lock, first->first.first);
            continue;
        }
        std::function<void()> task = std::move(first->second);
        tasks_.erase(first);
        running_ = true;
        lock.unlock();
        task();
        lock.lock();
        running_ = false;
        changed_.notify_all();
    }
}

} // namespace stage::plugin
