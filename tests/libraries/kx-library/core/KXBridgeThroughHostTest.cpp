/*
 * Runs MessageBridge against a real Java virtual machine, in both directions: native code calls
 * host tags, and the host calls handlers registered here. Texts must cross unchanged, and an
 * exception on either side ends at the bridge as an empty reply.
 */
#include <gtest/gtest.h>

#include "libraries/kx-library/core/KXJniUtils.h"
#include "libraries/kx-library/core/KXMessageBridge.h"
#include "libraries/kx-library/core/KXUtils.h"
#include "tests/host/java/JavaHostForTests.h"

namespace kx::core {
namespace {

class BridgeThroughHost : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { host::testing::javaVm(); }
  // One instance serves all the tests, so each test removes the handlers it registers.
  MessageBridge& bridge = MessageBridge::getInstance();
};

TEST_F(BridgeThroughHost, TextsOutsideTheBasicPlaneReachTheHostAsOneCharacter) {
  // The four bytes F0 9F 82 A1 are the one code point 1f0a1, which Java holds as the pair d83c
  // dca1; the host must see one character, not two.
  EXPECT_EQ(bridge.call("test_codePoints", "\xF0\x9F\x82\xA1" "\xE1\xBA\xAF"), "1f0a1 1eaf");
  EXPECT_EQ(bridge.call("test_echo", "\xF0\x9F\x82\xA1 Thắng"), "\xF0\x9F\x82\xA1 Thắng");
  EXPECT_EQ(bridge.call("no_such_tag"), "");
}

TEST_F(BridgeThroughHost, HostExceptionGivesTheEmptyReplyAndIsCleared) {
  EXPECT_EQ(bridge.call("test_throw", "x"), "");
  // A Java exception left pending would make further JNI calls invalid, as the next call shows.
  EXPECT_FALSE(JniUtils::getEnv()->ExceptionCheck());
  EXPECT_EQ(bridge.call("test_echo", "next"), "next");
}

TEST_F(BridgeThroughHost, HostCallsRouteByTag) {
  ASSERT_TRUE(bridge.registerHandler([](const std::string& message) { return "native " + message; }, "test_native"));
  EXPECT_EQ(host::testing::callStatic("com/kx/core/internal/MessageBridge", "callCpp", "test_native",
                                      "\xF0\x9F\x82\xA1"),
            "native \xF0\x9F\x82\xA1");
  EXPECT_EQ(host::testing::callStatic("com/kx/core/internal/MessageBridge", "callCpp", "test_unknown", "x"), "");
  bridge.deregisterHandler("test_native");
}

TEST_F(BridgeThroughHost, HandlerCalledFromTheUiThreadMayRegisterAnotherTag) {
  ASSERT_TRUE(bridge.registerHandler(
      [this](const std::string&) {
        // Registers while its own handler is running, so the bridge may not hold a lock over a
        // handler that registering needs too.
        return toString(bridge.registerHandler([](const std::string&) { return std::string("inner"); },
                                               "test_inner"));
      },
      "test_outer"));
  EXPECT_EQ(host::testing::recorder("callCppOnUiThread", "test_outer"), "true");
  EXPECT_EQ(bridge.callCpp("test_inner", ""), "inner");
  bridge.deregisterHandler("test_outer");
  bridge.deregisterHandler("test_inner");
}

TEST_F(BridgeThroughHost, NativeExceptionStopsAtTheBridge) {
  ASSERT_TRUE(bridge.registerHandler(
      [](const std::string&) -> std::string { throw std::runtime_error("native failure"); }, "test_failing"));
  // A C++ exception must not unwind through Java frames.
  EXPECT_EQ(host::testing::callStatic("com/kx/core/internal/MessageBridge", "callCpp", "test_failing", ""), "");
  bridge.deregisterHandler("test_failing");
}

}  // namespace
}  // namespace kx::core
