/*
 * Tests how a pack of background searches delivers, cancels and drops moves. A gate holds each
 * search on its thread until the test releases or cancels it, so the outcome does not depend on
 * timing. Each step of the scheduler lets the pack poll its searches and hand over finished moves,
 * which the fixture collects.
 */
#include "engine/core/GenericAiPack.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/GenericAi.h"
#include "engine/core/Scheduler.h"

namespace engine::core {
namespace {

struct CounterState {
    using ActionType = int;
    int value = 0;
};

using Ai = GenericAi<CounterState>;
using Pack = GenericAiPack<CounterState>;

// A search that ends when the test releases it or when it is cancelled; its
// move is the state's value.
class GatedSearch {
public:
    Ai::MoveFunction moveFunction() {
        // Captures this, so the GatedSearch must outlive every search started from it.
        return [this](const CounterState& state, const std::atomic<bool>& cancelled) {
            ++started;
            while (!released && !cancelled) {
                std::this_thread::yield();
            }
            // Checked after the gate, so the exception is thrown on a search that was already
            // running.
            if (fails) {
                throw std::runtime_error("search failed");
            }
            return state.value;
        };
    }

    std::unique_ptr<Ai> start(int value) {
        auto ai = std::make_unique<Ai>(moveFunction());
        ai->computeMove(CounterState{value});
        return ai;
    }

    // Atomic because the test writes the gate while a search thread reads it.
    std::atomic<bool> released{false};
    std::atomic<bool> fails{false};
    std::atomic<int> started{0};
};

// Has no time limit, so the search must have been released or cancelled first, or this never
// returns.
void waitUntilDone(const Ai& ai) {
    while (ai.isComputing()) {
        std::this_thread::yield();
    }
}

class GenericAiPackTest : public ::testing::Test {
protected:
    void step() { scheduler.process(Scheduler::Duration(16)); }

    // A minimum time of -1 ms lets a ready move through at once.
    Ai* compute(int value) {
        std::unique_ptr<Ai> ai = search.start(value);
        // Taken before the pack receives ownership. It must not be used after the step that drops
        // the computation.
        Ai* started = ai.get();
        pack->compute(std::move(ai), [this](int move) { delivered.push_back(move); }, -1);
        return started;
    }

    Scheduler scheduler;
    GatedSearch search;
    // Declared after the scheduler and the search it depends on, so it is destroyed before them.
    std::unique_ptr<Pack> pack = std::make_unique<Pack>(scheduler);
    std::vector<int> delivered;
};

TEST_F(GenericAiPackTest, ReadyMoveIsDeliveredAtTheNextStep) {
    Ai* ai = compute(7);
    step();
    EXPECT_TRUE(delivered.empty());

    search.released = true;
    waitUntilDone(*ai);
    step();
    // A second step shows that the move is delivered only once.
    step();

    EXPECT_EQ(delivered, std::vector<int>{7});
    EXPECT_EQ(pack->getComputationCount(), 0U);
}

// The gate is never released, so only the cancellation can end this search.
TEST_F(GenericAiPackTest, CancelledSearchStopsAndIsDroppedWithoutItsMove) {
    compute(1);
    pack->cancel();
    step();

    EXPECT_TRUE(delivered.empty());
    EXPECT_EQ(pack->getComputationCount(), 0U);
}

TEST_F(GenericAiPackTest, OnlyTheLatestOfTwoThinksIsDelivered) {
    compute(1);
    pack->cancel();
    Ai* second = compute(2);
    search.released = true;
    waitUntilDone(*second);
    step();

    EXPECT_EQ(delivered, std::vector<int>{2});
}

TEST_F(GenericAiPackTest, RunningSearchIsNotStartedTwice) {
    Ai* ai = compute(3);
    // The second request is ignored while the first runs: one start is counted, and the move is 3,
    // not 4.
    ai->computeMove(CounterState{4});
    search.released = true;
    waitUntilDone(*ai);
    step();

    EXPECT_EQ(search.started, 1);
    EXPECT_EQ(delivered, std::vector<int>{3});
}

TEST_F(GenericAiPackTest, FailedSearchIsDroppedWithoutAMove) {
    search.fails = true;
    Ai* ai = compute(5);
    search.released = true;
    waitUntilDone(*ai);
    step();

    EXPECT_TRUE(delivered.empty());
    EXPECT_EQ(pack->getComputationCount(), 0U);
}

// Nothing releases this search, so the pack's destructor has to cancel it. The step afterwards
// shows that the scheduler no longer calls into the destroyed pack.
TEST_F(GenericAiPackTest, DestroyingThePackDuringASearchStopsIt) {
    compute(6);
    pack.reset();
    step();
    EXPECT_TRUE(delivered.empty());
}

// A new controller's pack is made while the old one still holds the timer
// name; the old one unschedules it when it goes.
TEST_F(GenericAiPackTest, ReplacementPackIsPolledAfterItsPredecessorGoes) {
    auto replacement = std::make_unique<Pack>(scheduler);
    // Both packs exist up to here, which is the overlap under test.
    pack.reset();
    pack = std::move(replacement);

    Ai* ai = compute(8);
    search.released = true;
    waitUntilDone(*ai);
    step();

    EXPECT_EQ(delivered, std::vector<int>{8});
}

} // namespace
} // namespace engine::core
