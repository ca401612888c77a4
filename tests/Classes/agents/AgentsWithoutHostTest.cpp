/*
 * Runs the notification and platform agents against a host side that cannot answer and checks that
 * the failure ends in a log line or a neutral value, not in an exception for the caller. Reminders
 * fail for want of a virtual machine, while platform questions meet a host whose every method
 * throws. Both agents are shared instances, so each test clears the state it set.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "Classes/agents/NotificationAgent.h"
#include "Classes/agents/PlatformAgent.h"
#include "platform/android/AndroidLog.h"
#include "platform/plugin/PlatformHost.h"
#include "platform/plugin/ProtocolPlatform.h"
#include "platform/stage/Director.h"
#include "platform/stage/testkit/StageTestKit.h"

namespace dravlon {
namespace {

// What the desktop host's platform answers when its Java half is not running: the bridge throws.
class UnreachableHost : public stage::plugin::PlatformHost {
public:
    float getDipScale() override { throw unreachable(); }
    std::string getVersionCode() override { throw unreachable(); }
    std::string getVersionName() override { throw unreachable(); }
    void finishActivity() override { throw unreachable(); }
    bool isApplicationInstalled(const std::string&) override { throw unreachable(); }
    void openApplication(const std::string&) override { throw unreachable(); }

private:
    static std::runtime_error unreachable() {
        return std::runtime_error("java vm has not been set, call setVm in main first!");
    }
};

// This program starts no virtual machine, as the sanitizer builds start none.
TEST(AgentsWithoutHostTest, RemindersAreLoggedAndTheEngineThreadGoesOn) {
    stage::LogCapture log;
    NotificationAgent& agent = NotificationAgent::getInstance();
    // Another test in the same process may have initialized the shared agent, and a second
    // initialize would write an assertion line.
    agent.reset();
    agent.initialize();
    EXPECT_NO_THROW(agent.scheduleAll());
    EXPECT_NO_THROW(agent.unscheduleAll());
    EXPECT_NO_THROW(agent.clearAll());
    // This line must also carry the start of the reason, so the cause of the failure reaches the
    // log.
    EXPECT_TRUE(log.contains("kx_x", "__notification_schedule: the host side did not answer: java vm"));
    EXPECT_TRUE(log.contains("kx_x", "__notification_unschedule: the host side did not answer"));
    EXPECT_TRUE(log.contains("kx_x", "__notification_clear_all: the host side did not answer"));
    agent.reset();
}

TEST(AgentsWithoutHostTest, PlatformQuestionsGetNeutralAnswersAndExitStillEndsTheDirector) {
    stage::StageTestKit kit;
    stage::plugin::ProtocolPlatform::setHost(std::make_shared<UnreachableHost>());
    const PlatformAgent& agent = PlatformAgent::getInstance();
    EXPECT_FLOAT_EQ(agent.getDipScale(), 1.0f);
    EXPECT_EQ(agent.getVersionCode(), "");
    EXPECT_EQ(agent.getVersionName(), "");
    // When the host cannot tell, an application counts as not installed.
    EXPECT_FALSE(agent.isAppInstalled("com.example.cards"));
    EXPECT_NO_THROW(agent.openApplication("com.example.cards"));
    EXPECT_TRUE(kit.logContains("PlatformAgent::getVersionCode: the host side did not answer"));
    // finishActivity throws here as well, so the director ends only if the exit goes on past that
    // failure.
    PlatformAgent::getInstance().exitApplication();
    kit.step();
    EXPECT_TRUE(stage::Director::getInstance()->isEnded());
    // The host is shared by the whole process; left in place, it would throw in later tests.
    stage::plugin::ProtocolPlatform::setHost(nullptr);
}

} // namespace
} // namespace dravlon
