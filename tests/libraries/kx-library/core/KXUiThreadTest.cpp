/*
 * Checks that functions given to the host's UI thread run there, in order, and that the waiting
 * form returns only when its function has run or the host has refused it. Each function notes its
 * name and the thread it ran on.
 */
#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <vector>

#include "libraries/kx-library/core/KXUtils.h"
#include "tests/host/java/JavaHostForTests.h"

namespace kx::core {
namespace {

class UiThread : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { host::testing::javaVm(); }

  void note(const std::string& what) {
    std::lock_guard guard(mutex);
    // isMainThread() is asked on the thread that runs the function, not on the one that queued it.
    notes.push_back(what + (isMainThread() ? " on ui" : " elsewhere"));
  }

  std::mutex mutex;
  std::vector<std::string> notes;
};

TEST_F(UiThread, FunctionsQueuedBeforeTheCallbacksRunOnTheUiThreadInOrder) {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  // The UI thread is held until both functions are queued.
  ASSERT_TRUE(runOnUiThread([released] { released.wait(); }));
  ASSERT_TRUE(runOnUiThread([this] { note("first"); }));
  ASSERT_TRUE(runOnUiThread([this] { note("second"); }));
  release.set_value();
  // Waiting for the third is enough, as the two queued earlier run before it.
  runOnUiThreadAndWait([this] { note("third"); });
  EXPECT_EQ(notes, (std::vector<std::string>{"first on ui", "second on ui", "third on ui"}));
}

TEST_F(UiThread, WaitingOnTheUiThreadItselfRunsAtOnce) {
  // The inner call is already on the UI thread; queued and waited for, it would block forever.
  runOnUiThreadAndWait([this] { runOnUiThreadAndWait([this] { note("inner"); }); });
  EXPECT_EQ(notes, (std::vector<std::string>{"inner on ui"}));
}

TEST_F(UiThread, RefusedRequestLeavesNothingQueuedAndDoesNotWait) {
  host::testing::recorder("reply", "Utils_runOnUiThread", "false");
  EXPECT_FALSE(runOnUiThread([this] { note("refused"); }));
  // Returns without running the function; waiting here would never end.
  runOnUiThreadAndWait([this] { note("refused too"); });
  host::testing::recorder("restore", "Utils_runOnUiThread");

  runOnUiThreadAndWait([this] { note("accepted"); });
  // Only the accepted note appears, so neither refused function was left in the queue.
  EXPECT_EQ(notes, (std::vector<std::string>{"accepted on ui"}));
}

TEST_F(UiThread, WhatTheFunctionThrowsReachesTheWaitingCaller) {
  EXPECT_THROW(runOnUiThreadAndWait([] { throw std::logic_error("on the ui thread"); }), std::logic_error);
}

}  // namespace
}  // namespace kx::core
