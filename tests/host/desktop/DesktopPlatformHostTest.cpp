/*
 * Installs the desktop host behind the platform protocol and compares the protocol's version code
 * with the one the Java side gives when called directly.
 */
#include "host/desktop/DesktopPlatformHost.h"

#include <gtest/gtest.h>

#include "platform/plugin/ProtocolPlatform.h"
#include "tests/host/java/JavaHostForTests.h"

namespace host {
namespace {

TEST(DesktopPlatformHostTest, ThePlatformProtocolIsAnsweredByTheHostsJavaHalf) {
    // Called first, so that the Java machine is there before the host is asked.
    host::testing::javaVm();
    stage::plugin::ProtocolPlatform::setHost(std::make_shared<DesktopPlatformHost>());
    const stage::plugin::ProtocolPlatform platform;
    EXPECT_EQ(platform.getVersionCode(), host::testing::callStatic("com/kx/core/MessageBridge", "staticCall",
                                                                   "Utils_getVersionCode", ""));
    // The comparison above would also hold for two empty answers.
    EXPECT_FALSE(platform.getVersionCode().empty());
    EXPECT_FALSE(platform.getVersionName().empty());
    EXPECT_FLOAT_EQ(platform.getDipScale(), 1.0f);
    EXPECT_FALSE(platform.isApplicationInstalled("com.example.not.there"));
    // The host is set for the whole class, so it is cleared again for later tests.
    stage::plugin::ProtocolPlatform::setHost(nullptr);
}

} // namespace
} // namespace host
