/*
 * Checks the log calls by their output on standard error and by what a LogCapture records while it
 * lives. Captures may be nested, and lines may come from several threads at once.
 */
#include "platform/android/AndroidLog.h"

#include <gtest/gtest.h>

#include <thread>

namespace stage {
namespace {

TEST(AndroidLog, WritesOneFormattedLinePerCallToStandardError) {
  testing::internal::CaptureStderr();
  androidLogPrint(LogError, "kx_x", "%s line:%d", "Card", 42);
  // The write call takes its text as it is, so the percent sign is not read as a format.
  androidLogWrite(LogVerbose, "t", "100% as it stands");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "E/kx_x: Card line:42\nV/t: 100% as it stands\n");
}

TEST(AndroidLog, CaptureRecordsPriorityTagAndText) {
  LogCapture capture;
  androidLogPrint(LogWarn, "stage", "%d cards", 13);
  androidLogPrint(LogInfo, "other", "x");
  EXPECT_EQ(capture.lines(), (std::vector<LogLine>{{LogWarn, "stage", "13 cards"}, {LogInfo, "other", "x"}}));
  EXPECT_EQ(capture.linesWithTag("other").size(), 1u);
  EXPECT_TRUE(capture.contains("stage", "cards"));
  EXPECT_FALSE(capture.contains("other", "cards"));
  capture.clear();
  EXPECT_TRUE(capture.lines().empty());
}

TEST(AndroidLog, NestedCapturesBothSeeLinesAndAnEndedOneStops) {
  LogCapture outer;
  {
    // The inner capture ends with its scope. It has seen the first line, while the outer one goes
    // on to hold both.
    LogCapture inner;
    androidLogWrite(LogDebug, "a", "first");
    EXPECT_EQ(inner.lines().size(), 1u);
  }
  androidLogWrite(LogDebug, "a", "second");
  EXPECT_EQ(outer.lines().size(), 2u);
}

TEST(AndroidLog, LinesFromOtherThreadsArriveWhole) {
  LogCapture capture;
  std::vector<std::thread> threads;
  for (int index = 0; index < 4; ++index) {
    // The index is captured by value because the loop changes it while the thread runs.
    threads.emplace_back([index] {
      for (int line = 0; line < 50; ++line) {
        androidLogPrint(LogInfo, "worker", "thread %d line %d", index, line);
      }
    });
  }
  // Joining before the read makes the count exact: 4 threads of 50 lines give 200.
  for (auto& thread : threads) {
    thread.join();
  }
  const auto lines = capture.lines();
  ASSERT_EQ(lines.size(), 200u);
  for (const auto& line : lines) {
    // A search from the back limited to position 0 is a starts-with test.
    EXPECT_EQ(line.text.rfind("thread ", 0), 0u);
  }
}

TEST(AndroidLog, NullTagAndTextAreEmpty) {
  LogCapture capture;
  androidLogWrite(LogError, nullptr, nullptr);
  EXPECT_EQ(capture.lines(), (std::vector<LogLine>{{LogError, "", ""}}));
}

}  // namespace
}  // namespace stage
