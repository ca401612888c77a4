#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <utility>

namespace engine::core {

// A computer player: runs its move function on a worker thread over a copy
// of the state and hands the move over once it is ready.
//
// The move function is given a cancel flag that it should honour promptly:
// destroying the player (or `cancel`) raises it, and the destructor waits for
// the worker to end.
template <typename State>
class GenericAi {
public:
    using Action = typename State::ActionType;
    using Clock = std::chrono::steady_clock;
    using MoveFunction = std::function<Action(const State&, const std::atomic<bool>& cancelled)>;

    explicit GenericAi(MoveFunction moveFunction) : moveFunction_(std::move(moveFunction)) {}
    GenericAi(const GenericAi&) = delete;
    GenericAi& operator=(const GenericAi&) = delete;

    virtual ~GenericAi() {
        cancel();
        result_.reset();
    }

    // Starts a search unless one is already running.
    void computeMove(const State& state) {
        if (isComputing()) {
            return;
        }
        startTime_ = Clock::now();
        cancelled_ = std::make_shared<std::atomic<bool>>(false);
        auto future = std::async(std::launch::async, [moveFunction = moveFunction_, state, cancelled = cancelled_] {
            return moveFunction(state, *cancelled);
        });
        result_ = std::make_unique<std::future<Action>>(std::move(future));
    }

    virtual bool isComputing() const {
        return result_ != nullptr && result_->wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    }

    // The finished move, once; empty while computing or when nothing runs.
    std::optional<Action> getComputedMove() {
        if (result_ == nullptr || isComputing()) {
            return std::nullopt;
        }
        std::unique_ptr<std::future<Action>> finished = std::move(result_);
        try {
            return finished->get();
        } catch (...) {
            // A failed search has no move; the move function is where a
            // game supplies its fallback.
            return std::nullopt;
        }
    }

    void cancel() {
        if (cancelled_) {
            cancelled_->store(true, std::memory_order_relaxed);
        }
    }

    Clock::time_point getStartTime() const { return startTime_; }

private:
    Clock::time_point startTime_{};
    MoveFunction moveFunction_;
    std::shared_ptr<std::atomic<bool>> cancelled_;
    std::unique_ptr<std::future<Action>> result_;
};

} // namespace engine::core
