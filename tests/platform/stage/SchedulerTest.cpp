/*
 * Checks when the scheduler runs the callbacks it is given: timers by frame, per-frame updates by
 * priority, and functions posted from another thread. Each test creates a StageTestKit, registers
 * callbacks that write to local variables, then advances frames with kit.step and compares what
 * was recorded. Nothing is expected to run at registration, so the expectations count from the
 * first step.
 */
#include "platform/stage/Scheduler.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/stage/Application.h"
#include "platform/stage/Director.h"
#include "platform/stage/Node.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/Scene.h"
#include "platform/stage/testkit/StageTestKit.h"

namespace stage {
namespace {

struct TimerCase {
  const char* label;
  float interval;
  // Counts the calls after the first one, so 2 gives three calls and 0 gives a single call.
  unsigned int repeat;
  float delay;
  std::vector<int> expectedFrames;  // frames (1-based, at 1/60 s) in which the timer fires
};

class TimerTimingTest : public testing::TestWithParam<TimerCase> {};

TEST_P(TimerTimingTest, FiresInTheExpectedFrames) {
  const TimerCase& timer = GetParam();
  StageTestKit kit;
  Scene* scene = Scene::create();
  kit.runScene(scene);
  std::vector<int> fired;
  const auto start = Director::getInstance()->getFrameCount();
  // Subtracting the starting count makes the first stepped frame number 1, whatever count the
  // Director had reached before.
  scene->schedule([&](float) { fired.push_back(static_cast<int>(Director::getInstance()->getFrameCount() - start)); },
                  timer.interval, timer.repeat, timer.delay, "timer");
  kit.step(12);
  EXPECT_EQ(fired, timer.expectedFrames);
}

// In the last case the delay of 2/60 fires the timer in frame 2, the interval of 3/60 fires it
// again in frame 5, and a repeat of 1 then ends it. The endless timer shows only 4, 8 and 12
// because the test stops after 12 frames.
INSTANTIATE_TEST_SUITE_P(Timers, TimerTimingTest,
                         testing::Values(TimerCase{"every frame, three calls", 0.0f, 2, 0.0f, {1, 2, 3}},
                                         TimerCase{"every 4 frames forever", 4.0f / 60, Scheduler::RepeatForever, 0.0f, {4, 8, 12}},
                                         TimerCase{"once after 5 frames", 0.0f, 0, 5.0f / 60, {5}},
                                         TimerCase{"delay 2 then every 3, twice", 3.0f / 60, 1, 2.0f / 60, {2, 5}}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(SchedulerTest, TimerMayUnscheduleItselfAndAnotherInItsCallback) {
  StageTestKit kit;
  Scene* scene = Scene::create();
  kit.runScene(scene);
  int first = 0, second = 0;
  scene->schedule([&](float) {
    ++first;
    scene->unschedule("first");
    // "second" is due in this same frame but was registered later, so removing it here must cancel
    // it before its first call.
    scene->unschedule("second");
  }, "first");
  scene->schedule([&](float) { ++second; }, "second");
  kit.step(3);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_FALSE(scene->isScheduled("first"));
}

TEST(SchedulerTest, UpdatesRunByPriorityAfterTimers) {
  StageTestKit kit;
  std::vector<std::string> order;
  Scheduler* scheduler = Director::getInstance()->getScheduler();
  // Only the addresses are used, as distinct targets for the scheduler; the values are never read.
  int a, b, c;
  // Registered in the reverse of the expected order, so the result can't come from registration
  // order.
  scheduler->scheduleUpdate([&](float) { order.push_back("update 5"); }, &a, 5, false);
  scheduler->scheduleUpdate([&](float) { order.push_back("update -1"); }, &b, -1, false);
  scheduler->schedule([&](float) { order.push_back("timer"); }, &c, 0.0f, false, "t");
  kit.step();
  EXPECT_EQ(order, (std::vector<std::string>{"timer", "update -1", "update 5"}));
  // The callbacks refer to order, which is destroyed before kit, so they are removed while it
  // still exists.
  scheduler->unscheduleAllForTarget(&a);
  scheduler->unscheduleAllForTarget(&b);
  scheduler->unscheduleAllForTarget(&c);
}

TEST(SchedulerTest, FunctionsFromOtherThreadsRunOnTheEngineThreadInOrderAtTheNextFrame) {
  StageTestKit kit;
  std::vector<int> ran;
  const auto engineThread = std::this_thread::get_id();
  bool allOnEngineThread = true;
  std::thread worker([&] {
    for (int i = 0; i < 3; ++i) {
      // The index is captured by value because the function runs after the loop has moved on.
      Application::runOnEngineThread([&, i] {
        ran.push_back(i);
        allOnEngineThread = allOnEngineThread && std::this_thread::get_id() == engineThread;
      });
    }
  });
  // Joining first makes it certain that all three functions are queued, so an empty list proves
  // that posting alone runs nothing.
  worker.join();
  EXPECT_TRUE(ran.empty());
  kit.step();
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
  EXPECT_TRUE(allOnEngineThread);
}

}  // namespace
}  // namespace stage
