/*
 * Checks that PlatformAgent passes questions and commands on to the installed host and hands back
 * its answers unchanged. Commands are read from the fake host's call list, which keeps their
 * order.
 */
#include "Classes/agents/PlatformAgent.h"

#include <gtest/gtest.h>

#include "platform/stage/Director.h"
#include "platform/stage/testkit/StageTestKit.h"
#include "tests/Classes/agents/FakePlatformHost.h"

namespace dravlon {
namespace {

TEST(PlatformAgentTest, AnswersFromTheHostSide) {
    InstalledPlatform platform;
    platform.host->dipScale = 2.5f;
    platform.host->versionCode = "42";
    platform.host->versionName = "1.4.2";
    platform.host->installed = "com.example.cards";
    const PlatformAgent& agent = PlatformAgent::getInstance();
    EXPECT_FLOAT_EQ(agent.getDipScale(), 2.5f);
    EXPECT_EQ(agent.getVersionCode(), "42");
    EXPECT_EQ(agent.getVersionName(), "1.4.2");
    EXPECT_TRUE(agent.isAppInstalled("com.example.cards"));
    EXPECT_FALSE(agent.isAppInstalled("com.example.other"));
    agent.openApplication("com.example.cards");
    // Comparing the whole list also shows that the questions above left no command behind.
    EXPECT_EQ(platform.host->calls, std::vector<std::string>{"open com.example.cards"});
}

TEST(PlatformAgentTest, ExitFinishesTheActivityThenEndsTheDirector) {
    stage::StageTestKit kit;
    InstalledPlatform platform;
    PlatformAgent::getInstance().exitApplication();
    // The host is told at once, before any step; the director's end is checked only after the next
    // one.
    EXPECT_EQ(platform.host->calls, std::vector<std::string>{"finish"});
    kit.step();
    EXPECT_TRUE(stage::Director::getInstance()->isEnded());
}

} // namespace
} // namespace dravlon
