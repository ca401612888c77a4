#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ControllerManager.h"
#include "engine/core/GenericAi.h"
#include "engine/core/Scheduler.h"

namespace engine::core {

// The running computer decisions of one controller, polled on the engine
// thread by the scheduler timer "generic_ai_pack".
template <typename State>
class GenericAiPack {
public:
    using Action = typename State::ActionType;
    using Callback = std::function<void(const Action&)>;

    static constexpr const char* TimerName = "generic_ai_pack";

    struct Computation {
        bool cancelled = false;
        std::int64_t minimumTime = 0;
        Callback callback;
        std::unique_ptr<GenericAi<State>> ai;
    };

    GenericAiPack() : GenericAiPack(ControllerManager::getInstance().getScheduler()) {}

    explicit GenericAiPack(Scheduler& scheduler) : scheduler_(scheduler) { schedule(); }

    GenericAiPack(const GenericAiPack&) = delete;
    GenericAiPack& operator=(const GenericAiPack&) = delete;

    ~GenericAiPack() {
        unschedule();
        cancel();
        computations_.clear();
    }

    // The polling timer is installed again with every computation: a pack
    // made while its predecessor still held the name would otherwise never
    // be polled once the predecessor unscheduled it.
    void compute(std::unique_ptr<GenericAi<State>> ai, Callback callback, std::int64_t minimumTime) {
        schedule();
        computations_.push_back(Computation{false, minimumTime, std::move(callback), std::move(ai)});
    }

    // Marks every computation cancelled and stops its search.
    void cancel() {
        for (auto& computation : computations_) {
            computation.cancelled = true;
            if (computation.ai) {
                computation.ai->cancel();
            }
        }
    }

    void schedule() {
        scheduler_.schedule(
            TimerName, [this](Scheduler::Duration) { updateComputation(); }, Scheduler::Duration(0),
            Scheduler::Forever);
    }

    void unschedule() { scheduler_.unschedule(TimerName); }

    void updateComputation() {
        for (std::size_t index = computations_.size(); index-- > 0;) {
            std::optional<Action> move;
            if (!isDone(computations_[index], move)) {
                continue;
            }
            Callback callback = std::move(computations_[index].callback);
            removeAt(index);
            // The callback runs after the removal: it may add a computation.
            if (move && callback) {
                callback(*move);
            }
        }
    }

    std::size_t getComputationCount() const { return computations_.size(); }

private:
    static bool isDone(Computation& computation, std::optional<Action>& move) {
        if (computation.cancelled || !computation.ai) {
            return true;
        }
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
                                 GenericAi<State>::Clock::now() - computation.ai->getStartTime())
                                 .count();
        if (elapsed <= computation.minimumTime) {
            return false;
        }
        if (computation.ai->isComputing()) {
            return false;
        }
        // Finished: its move, or none when the search failed.
        move = computation.ai->getComputedMove();
        return true;
    }

    void removeAt(std::size_t index) {
        if (index + 1 != computations_.size()) {
            computations_[index] = std::move(computations_.back());
        }
        computations_.pop_back();
    }

    Scheduler& scheduler_;
    std::vector<Computation> computations_;
};

} // namespace engine::core
