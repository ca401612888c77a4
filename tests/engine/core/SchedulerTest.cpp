/*
 * Drives the scheduler by hand: each process call passes a made-up step in milliseconds, so no
 * test waits on a real clock. Callbacks write into local variables captured by reference, and the
 * expectations read those after the last process call. The table-driven part pins down in which
 * calls a timer fires. The single tests cover the bookkeeping by name, above all what happens when
 * a callback schedules or unschedules timers while process is still running.
 */
#include "engine/core/Scheduler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace engine::core {
namespace {

using std::chrono::milliseconds;

// The steps are the milliseconds given to successive process calls, and firingSteps lists the
// indices of the calls in which the callback must run. An index would appear twice if the timer
// fired twice in one call, so {250, 0, 0, 0} giving {0, 1, 2} also shows that a long step is not
// split into several firings.
struct FiringCase {
    std::int64_t delay;
    std::uint32_t count;
    std::vector<std::int64_t> steps;
    std::vector<int> firingSteps;
};

void PrintTo(const FiringCase& timer, std::ostream* out) {
    *out << "delay " << timer.delay << " count " << timer.count;
}

class SchedulerFiringTest : public ::testing::TestWithParam<FiringCase> {};

TEST_P(SchedulerFiringTest, FiresAtTheStepsWhereItIsDue) {
    const FiringCase& timer = GetParam();
    Scheduler scheduler;
    std::vector<int> fired;
    // Declared outside the loop because the callback captures it by reference and records the
    // index of the process call in progress.
    int step = 0;
    scheduler.schedule("timer", [&](milliseconds) { fired.push_back(step); }, milliseconds(timer.delay),
                       timer.count);

    for (; step < static_cast<int>(timer.steps.size()); ++step) {
        scheduler.process(milliseconds(timer.steps[step]));
    }

    // Delay 100 and count 2 with steps 60, 40, 1, 1: the total reaches 100 at index 1, index 2
    // uses up the second firing, and index 3 finds nothing left, hence {1, 2}.
    EXPECT_EQ(fired, timer.firingSteps);
}

INSTANTIATE_TEST_SUITE_P(
    Timers, SchedulerFiringTest,
    ::testing::Values(
        // The delay counts once; afterwards the timer fires on every call.
        FiringCase{100, 2, {60, 40, 1, 1}, {1, 2}}, FiringCase{100, 3, {250, 0, 0, 0}, {0, 1, 2}},
        FiringCase{0, 1, {0, 0}, {0}}, FiringCase{50, 1, {10, 10}, {}},
        FiringCase{0, Scheduler::Forever, {0, 16, 0}, {0, 1, 2}},
        // A count of 0 installs nothing rather than wrapping round to unlimited.
        FiringCase{0, 0, {10, 10}, {}}));

TEST(SchedulerTest, CallbackReceivesTheStep) {
    Scheduler scheduler;
    milliseconds received{};
    // The delay differs from the step on purpose: 16 can be neither the delay of 10 nor the 6
    // milliseconds left over.
    scheduler.scheduleOnce("waiting", [&](milliseconds step) { received = step; }, milliseconds(10));
    scheduler.process(milliseconds(16));
    EXPECT_EQ(received, milliseconds(16));
}

TEST(SchedulerTest, ExistingTimerIsNeverReplacedButMayBeUnscheduledFirst) {
    Scheduler scheduler;
    std::vector<std::string> fired;
    scheduler.scheduleOnce("waiting", [&](milliseconds) { fired.push_back("first"); }, milliseconds(0));
    // The name is still taken here, so this call must leave the first callback in place.
    scheduler.scheduleOnce("waiting", [&](milliseconds) { fired.push_back("second"); }, milliseconds(0));
    scheduler.process(milliseconds(0));

    scheduler.scheduleOnce("waiting", [&](milliseconds) { fired.push_back("third"); }, milliseconds(50));
    // Without this the name would stay with the third callback, whose 50 milliseconds never pass
    // in a step of 0, and the fourth would be turned away.
    scheduler.unschedule("waiting");
    scheduler.scheduleOnce("waiting", [&](milliseconds) { fired.push_back("fourth"); }, milliseconds(0));
    scheduler.process(milliseconds(0));

    EXPECT_EQ(fired, (std::vector<std::string>{"first", "fourth"}));
}

TEST(SchedulerTest, TimerUnscheduledInItsOwnCallbackDoesNotFireAgain) {
    Scheduler scheduler;
    int fired = 0;
    scheduler.schedule(
        "generic_ai_pack",
        [&](milliseconds) {
            ++fired;
            // The timer has unlimited firings left, so this call alone keeps the second process
            // from raising the count to 2.
            scheduler.unschedule("generic_ai_pack");
        },
        milliseconds(0), Scheduler::Forever);

    scheduler.process(milliseconds(16));
    scheduler.process(milliseconds(16));

    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(scheduler.isScheduled("generic_ai_pack"));
}

TEST(SchedulerTest, TimerAddedDuringProcessFiresFromTheNextCall) {
    Scheduler scheduler;
    std::vector<int> fired;
    int step = 0;
    scheduler.scheduleOnce(
        "poll",
        [&](milliseconds) {
            // The inner callback reads step when it fires, not when it is scheduled. Poll runs at
            // step 0, so a result of {1} means that the new timer waited for the next call and
            // then fired once.
            scheduler.scheduleOnce("waiting", [&](milliseconds) { fired.push_back(step); }, milliseconds(0));
        },
        milliseconds(0));

    for (; step < 3; ++step) {
        scheduler.process(milliseconds(16));
    }

    EXPECT_EQ(fired, (std::vector<int>{1}));
}

// What the controller does: a move is delivered and played on the "waiting"
// timer; the same name is scheduled again while its last firing or its
// removal is still pending.
TEST(SchedulerTest, NameRescheduledWithinProcessIsNotLost) {
    Scheduler scheduler;
    std::vector<std::string> fired;
    scheduler.scheduleOnce(
        "waiting",
        [&](milliseconds) {
            fired.push_back("move 1");
            scheduler.scheduleOnce("waiting", [&](milliseconds) { fired.push_back("move 2"); }, milliseconds(0));
        },
        milliseconds(0));
    scheduler.scheduleOnce("generic_ai_pack",
                           [&](milliseconds) {
                               // The name is freed and taken again inside one callback, while
                               // process is still working through its timers. Removing the old
                               // timer afterwards must not take the new one with it.
                               scheduler.unschedule("other");
                               scheduler.scheduleOnce(
                                   "other", [&](milliseconds) { fired.push_back("new other"); }, milliseconds(0));
                           },
                           milliseconds(0));
    // A delay of 1000 is never reached by two steps of 0, so this timer is only there to occupy
    // the name.
    scheduler.schedule("other", [&](milliseconds) {}, milliseconds(1000), 1);

    scheduler.process(milliseconds(0));
    scheduler.process(milliseconds(0));

    // Order is left open because timers of different names fall due in the same call.
    EXPECT_THAT(fired, ::testing::UnorderedElementsAre("move 1", "move 2", "new other"));
}

TEST(SchedulerTest, UnscheduleDuringProcessCancelsAPendingAddition) {
    Scheduler scheduler;
    int fired = 0;
    scheduler.scheduleOnce(
        "think",
        [&](milliseconds) {
            scheduler.scheduleOnce("waiting", [&](milliseconds) { ++fired; }, milliseconds(0));
            // The timer added one line earlier has not fired yet, and unscheduling has to reach it
            // too. Otherwise the second process would run it.
            scheduler.unschedule("waiting");
        },
        milliseconds(0));

    scheduler.process(milliseconds(0));
    scheduler.process(milliseconds(0));

    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(scheduler.isScheduled("waiting"));
}

TEST(SchedulerTest, UsedUpNameIsFreeBeforeTheNextProcess) {
    Scheduler scheduler;
    int fired = 0;
    scheduler.scheduleOnce("waiting", [&](milliseconds) { ++fired; }, milliseconds(0));
    scheduler.process(milliseconds(0));
    // No process call lies between the last firing and this one, so the name must be free as soon
    // as the count is used up.
    scheduler.scheduleOnce("waiting", [&](milliseconds) { ++fired; }, milliseconds(0));
    scheduler.process(milliseconds(0));
    EXPECT_EQ(fired, 2);
}

} // namespace
} // namespace engine::core
