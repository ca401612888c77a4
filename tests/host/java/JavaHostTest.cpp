/*
 * Asks the Java host for its identity, device id and installed applications, partly through direct
 * static calls and partly through the kx::core functions. The suite starts the machine once, and
 * the tests share it together with its writable directory and system properties. A test that
 * changes such state therefore has to put it back.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "libraries/kx-library/core/KXJniUtils.h"
#include "libraries/kx-library/core/KXUtils.h"
#include "tests/host/java/JavaHostForTests.h"

namespace host {
namespace {

// Calls a static method that takes nothing and returns a String. A missing method fails the test
// and gives an empty string instead of calling through a null info.
std::string activityValue(const char* method) {
  auto info = kx::core::JniUtils::getStaticMethodInfo("com/zolt/dravlon/AppActivity", method, "()Ljava/lang/String;");
  EXPECT_NE(info, nullptr) << method;
  if (info == nullptr) {
    return {};
  }
  auto value = static_cast<jstring>(info->environment->CallStaticObjectMethod(info->classId, info->methodId));
  kx::core::JniUtils::checkException();
  std::string text = kx::core::JniUtils::toString(value);
  info->environment->DeleteLocalRef(value);
  return text;
}

class JavaHost : public ::testing::Test {
 protected:
  // Runs before the first test, because the JniUtils lookups need the machine that javaVm() hands
  // over.
  static void SetUpTestSuite() { testing::javaVm(); }
};

TEST_F(JavaHost, ActivityReportsTheBuildsIdentity) {
  EXPECT_EQ(activityValue("getBundleId"), "com.zolt.dravlon");
  EXPECT_EQ(activityValue("getBuildCode"), "1");
  EXPECT_EQ(activityValue("getDeviceName"), "Linux desktop");
}

TEST_F(JavaHost, DeviceIdIsMadeOnceAndKeptInTheWritableDirectory) {
  const std::string first = activityValue("getUDID");
  EXPECT_EQ(first.size(), 36u);
  EXPECT_EQ(activityValue("getUDID"), first);
  std::ifstream stored(testing::dataDirectory() + "/device-id");
  std::string kept;
  // Reading with >> stops at white space, so a line end after the stored id would not matter.
  stored >> kept;
  EXPECT_EQ(kept, first);
}

TEST_F(JavaHost, DesktopAnswersThePlatformQueries) {
  EXPECT_EQ(kx::core::getVersionName(), "1.0.0");
  EXPECT_EQ(kx::core::getVersionCode(), "1");
  EXPECT_FALSE(kx::core::isTablet());
  EXPECT_FALSE(kx::core::isApplicationInstalled("com.example.other"));
  EXPECT_FALSE(kx::core::openApplication("com.example.other"));
  EXPECT_FALSE(kx::core::isMainThread());
}

TEST_F(JavaHost, ConfiguredApplicationsCountAsInstalledAndOpen) {
  // System.setProperty fits callStatic() because it also takes two strings and returns one. The
  // blank after the comma checks that entries are trimmed.
  testing::callStatic("java/lang/System", "setProperty", "dravlon.installedApplications",
                      "com.example.other, com.example.third");
  EXPECT_TRUE(kx::core::isApplicationInstalled("com.example.third"));
  EXPECT_TRUE(kx::core::openApplication("com.example.other"));
  // This is a prefix of both entries, so only a comparison of whole names rejects it.
  EXPECT_FALSE(kx::core::isApplicationInstalled("com.example"));
  // The property outlives this test in the shared machine, and DesktopAnswersThePlatformQueries
  // expects com.example.other to be absent.
  testing::callStatic("java/lang/System", "setProperty", "dravlon.installedApplications", "");
  EXPECT_FALSE(kx::core::isApplicationInstalled("com.example.third"));
}

TEST_F(JavaHost, DebugConsolesTestTopicIsThere) {
  EXPECT_NE(kx::core::JniUtils::getStaticMethodInfo("com/quillfen/dravlon/AppActivity", "subscribeTestTopic", "()V"),
            nullptr);
}

}  // namespace
}  // namespace host
