/*
 * Covers the parts of the library that work without a Java virtual machine: routing by tag inside
 * MessageBridge, the fallbacks of callHost() and the conversion of values to text. Calls that do
 * need the machine must fail in a controlled way, by an exception in JniUtils that callHost()
 * turns into a log line and a fallback value.
 */
#include "libraries/kx-library/core/KXMessageBridge.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/android/AndroidLog.h"

#include "libraries/kx-library/core/KXHostCall.h"
#include "libraries/kx-library/core/KXJniUtils.h"
#include "libraries/kx-library/core/KXUtils.h"

namespace kx::core {
namespace {

std::string nothing(const std::string&) { return {}; }

TEST(MessageBridge, ASecondHandlerForATagIsRefusedUntilTheFirstIsRemoved) {
  // A bridge of its own rather than the shared instance, so no handler is carried over between
  // tests.
  MessageBridge bridge;
  EXPECT_TRUE(bridge.registerHandler(&nothing, "Utils_runOnUiThreadCallback"));
  EXPECT_FALSE(bridge.registerHandler([](const std::string&) { return std::string("second"); },
                                      "Utils_runOnUiThreadCallback"));
  // The empty reply is the first handler's; had the refused one taken its place, the reply would
  // be \"second\".
  EXPECT_EQ(bridge.callCpp("Utils_runOnUiThreadCallback", ""), "");
  EXPECT_TRUE(bridge.deregisterHandler("Utils_runOnUiThreadCallback"));
  EXPECT_FALSE(bridge.deregisterHandler("Utils_runOnUiThreadCallback"));
  EXPECT_TRUE(bridge.registerHandler(&nothing, "Utils_runOnUiThreadCallback"));
}

TEST(MessageBridge, CallCppRoutesByTagAndAnUnknownTagGetsTheEmptyReply) {
  MessageBridge bridge;
  bridge.registerHandler([](const std::string& message) { return "seen " + message; }, "a");
  EXPECT_EQ(bridge.callCpp("a", "x"), "seen x");
  EXPECT_EQ(bridge.callCpp("b", "x"), "");
}

TEST(MessageBridge, AHandlerMayRegisterAnotherTag) {
  MessageBridge bridge;
  bridge.registerHandler(
      [&bridge](const std::string&) { return toString(bridge.registerHandler(&nothing, "later")); }, "first");
  EXPECT_EQ(bridge.callCpp("first", ""), "true");
}

TEST(JniUtils, UseBeforeTheVirtualMachineIsSetThrows) {
  try {
    // This holds only while nothing in the process has set a virtual machine.
    JniUtils::getEnv();
    FAIL() << "no exception";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "java vm has not been set, call setVm in main first!");
  }
}

TEST(HostCall, WithoutTheVirtualMachineACallIsLoggedAndAnsweredByItsFallback) {
  stage::LogCapture log;
  EXPECT_EQ(callHost("Utils_getVersionCode", [] { return getVersionCode(); }, std::string("none")), "none");
  EXPECT_FALSE(callHost("Utils_isTablet", [] { return isTablet(); }, false));
  callHost("Utils_runOnUiThread", [] { runOnUiThread([] {}); });
  EXPECT_TRUE(log.contains("kx_x", "Utils_getVersionCode: the host side did not answer: java vm has not been set"));
  EXPECT_TRUE(log.contains("kx_x", "Utils_runOnUiThread: the host side did not answer"));
  // The answer 7 is returned and not the fallback 0, which is used only on failure.
  EXPECT_EQ(callHost("answered", [] { return 7; }, 0), 7);
  // An int is no std::exception, so callHost() must catch anything, including what carries no
  // message.
  callHost("thrown", [] { throw 1; });
  EXPECT_TRUE(log.contains("kx_x", "thrown: the host side did not answer"));
}

TEST(TextHelpers, BooleansAndFloatsAsText) {
  EXPECT_EQ(toString(true), "true");
  EXPECT_EQ(toString(false), "false");
  EXPECT_TRUE(toBool("true"));
  // Only the exact text \"true\" counts: case, digits and a trailing space all give false.
  for (const char* text : {"True", "1", "", "true "}) {
    EXPECT_FALSE(toBool(text)) << text;
  }
  EXPECT_EQ(toString(1.5f), "1.5");
  EXPECT_EQ(toString(3.14159274f), "3.14159");
  // Six significant digits are kept, so 1234567 is rounded to 1.23457e+06.
  EXPECT_EQ(toString(1234567.0f), "1.23457e+06");
}

}  // namespace
}  // namespace kx::core
