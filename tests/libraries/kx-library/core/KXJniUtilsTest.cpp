/*
 * Checks how JniUtils finds the JNI environment for a thread, looks up Java methods and converts
 * texts. CountingVm stands between the library and the real virtual machine, so the tests can
 * count attach and detach calls while the real machine does the work. Threads attached by the
 * library are detached when they end, while those attached by their owner are left alone.
 */
#include "libraries/kx-library/core/KXJniUtils.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "platform/android/AndroidLog.h"
#include "tests/host/java/JavaHostForTests.h"

namespace kx::core {
namespace {

// A virtual machine that passes every call on to the real one and counts them.
class CountingVm {
 public:
  // Static because the entries of a JNI table are plain function pointers, whose lambdas can
  // capture nothing; atomic because worker threads count too.
  static std::atomic<int> getEnvCalls, attachCalls, detachCalls;

  // Starts as a copy of the real table, so entries that are not replaced below stay valid.
  CountingVm() : table_(*host::testing::javaVm()->functions) {
    real_ = host::testing::javaVm();
    table_.GetEnv = [](JavaVM*, void** env, jint version) {
      ++getEnvCalls;
      return real_->GetEnv(env, version);
    };
    table_.AttachCurrentThread = [](JavaVM*, void** env, void* arguments) {
      ++attachCalls;
      return real_->AttachCurrentThread(env, arguments);
    };
    table_.DetachCurrentThread = [](JavaVM*) {
      ++detachCalls;
      return real_->DetachCurrentThread();
    };
    vm_.functions = &table_;
    // The counters outlive each object, so every test starts them at zero.
    getEnvCalls = attachCalls = detachCalls = 0;
    JniUtils::setVm(&vm_);
  }
  // The library must stop using vm_ before it is destroyed with this object.
  ~CountingVm() { JniUtils::setVm(real_); }

 private:
  static JavaVM* real_;
  JNIInvokeInterface_ table_;
  JavaVM vm_;
};

std::atomic<int> CountingVm::getEnvCalls, CountingVm::attachCalls, CountingVm::detachCalls;
JavaVM* CountingVm::real_;

class JniUtilsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { host::testing::javaVm(); }
};

TEST_F(JniUtilsTest, WorkerThreadAttachesOnFirstUseAndIsDetachedWhenItEnds) {
  CountingVm vm;
  std::thread worker([] {
    JNIEnv* first = JniUtils::getEnv();
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(JniUtils::getEnv(), first);
    // The second call was answered without asking the virtual machine again.
    EXPECT_EQ(CountingVm::getEnvCalls, 1);
    EXPECT_EQ(CountingVm::attachCalls, 1);
    EXPECT_EQ(CountingVm::detachCalls, 0);
  });
  // The detach happens while the thread ends, so it can be counted only after the join.
  worker.join();
  EXPECT_EQ(CountingVm::detachCalls, 1);
}

TEST_F(JniUtilsTest, ThreadAttachedByItsOwnerIsNotDetachedByTheLibrary) {
  CountingVm vm;
  std::thread worker([] {
    JNIEnv* own = nullptr;
    // Attaches through the real machine, past the counters, so a count above zero could come only
    // from the library.
    host::testing::javaVm()->AttachCurrentThread(reinterpret_cast<void**>(&own), nullptr);
    EXPECT_EQ(JniUtils::getEnv(), own);
    EXPECT_EQ(CountingVm::attachCalls, 0);
    host::testing::javaVm()->DetachCurrentThread();
  });
  worker.join();
  EXPECT_EQ(CountingVm::detachCalls, 0);
}

TEST_F(JniUtilsTest, LookupFailuresAreLoggedAndLeaveNoPendingException) {
  stage::LogCapture capture;
  // The class exists but has no method of this signature; the last lookup finds it with the right
  // one.
  EXPECT_EQ(JniUtils::getStaticMethodInfo("com/kx/core/MessageBridge", "staticCall", "()V"), nullptr);
  EXPECT_TRUE(capture.contains(
      "kx_x", "can not find static method staticCall in com/kx/core/MessageBridge with signature ()V"));
  EXPECT_EQ(JniUtils::getStaticMethodInfo("com/kx/core/NoSuchClass", "staticCall", "()V"), nullptr);
  EXPECT_TRUE(capture.contains("kx_x", "can not find class com/kx/core/NoSuchClass"));
  // A failed JNI lookup leaves a Java exception pending, which has to be cleared before other
  // calls.
  EXPECT_FALSE(JniUtils::getEnv()->ExceptionCheck());

  const auto found = JniUtils::getStaticMethodInfo("com/kx/core/MessageBridge", "staticCall",
                                                   "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;");
  ASSERT_NE(found, nullptr);
  EXPECT_NE(found->methodId, nullptr);
}

TEST_F(JniUtilsTest, TextsRoundTripThroughHostStrings) {
  // Empty text, accented letters and a character of four UTF-8 bytes, which JNI's modified UTF-8
  // writes differently.
  for (const std::string text : {"", "Thắng trắng", "\xF0\x9F\x82\xA1 A\xE2\x99\xA0"}) {
    const JniString hostText = JniUtils::toJavaString(text);
    EXPECT_EQ(JniUtils::toString(hostText.get()), text);
  }
  EXPECT_EQ(JniUtils::toString(nullptr), "");
}

TEST_F(JniUtilsTest, CallFromAnotherThreadThanTheEngineThreadIsLoggedAndServed) {
  JniUtils::markEngineThread();
  stage::LogCapture capture;
  EXPECT_NE(JniUtils::getEnv(), nullptr);
  // The marked thread itself causes no warning; the worker does, and still gets its environment.
  EXPECT_TRUE(capture.lines().empty());
  std::thread worker([] { EXPECT_NE(JniUtils::getEnv(), nullptr); });
  worker.join();
  EXPECT_TRUE(capture.contains("kx_x", "current thread is not stage thread!"));
}

}  // namespace
}  // namespace kx::core
