/*
 * Follows a reminder from the agent to the host side: the agent draws a text from the shared
 * random generator, a recorder there catches the message, and the pending reminders are read back
 * from the host's file. The agent is a shared instance that expects initialize before other calls,
 * so the fixture resets it before and after each test.
 */
#include "Classes/agents/NotificationAgent.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

#include "platform/stage/Log.h"
#include "platform/stage/Random.h"
#include "tests/host/java/JavaHostForTests.h"
#include "tests/libraries/kx-library/LogRecorder.h"

namespace dravlon {
namespace {

// The order matters, since nextText uses the drawn number as an index into this list.
const char* const Texts[] = {
    "Làm ván trò chơi trí tuệ nào",
    "Vào nhanh lấy quà nào",
    "Những anh tài cùng nhau chiến đấu nhé",
    "Mõi ngày rèn luyện đầu óc quan trọng rèn luyện sức khoẻ",
};

class NotificationAgentTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { host::testing::recorder("record", "__notification_schedule"); }
    NotificationAgentTest() { agent.reset(); }
    ~NotificationAgentTest() override {
        // Bypasses the agent, whose own unscheduleAll writes an assertion line when it is not
        // initialized.
        kx::notification::Notification::unscheduleAll();
        agent.reset();
    }

    // A file that does not exist reads as an empty string, the same as one with no reminders.
    static std::string pendingFile() {
        std::ifstream file(host::testing::dataDirectory() + "/pending-reminders.jsonl");
        std::stringstream contents;
        contents << file.rdbuf();
        return contents.str();
    }

    // The text that the next draw of the shared generator picks.
    static std::string nextText() {
        // Drawing from a copy leaves the shared generator where it was, so scheduleAll makes the
        // same draw. The prediction holds only while both use the same distribution over 0 to 3.
        std::mt19937 copy = stage::Random::engine();
        return Texts[std::uniform_int_distribution<std::size_t>(0, 3)(copy)];
    }

    NotificationAgent& agent = NotificationAgent::getInstance();
};

TEST_F(NotificationAgentTest, ScheduleAllSendsOneOfTheFourTextsForTheNextDay) {
    agent.initialize();
    for (const std::uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
        stage::Random::seed(seed);
        const std::string text = nextText();
        agent.scheduleAll();
        EXPECT_EQ(host::testing::recorder("lastMessage", "__notification_schedule"),
                  "{\"body\":\"" + text + "\",\"delay\":86400,\"interval\":0,\"tag\":1,\"title\":\"Dravlon\"}");
    }
}

TEST_F(NotificationAgentTest, ASecondScheduleLeavesOnePendingReminder) {
    agent.initialize();
    agent.scheduleAll();
    agent.scheduleAll();
    const std::string pending = pendingFile();
    // The file holds one reminder per line, so the newlines count the reminders; a second one
    // under the same tag replaces the first.
    EXPECT_EQ(std::count(pending.begin(), pending.end(), '\n'), 1) << pending;
    EXPECT_NE(pending.find("\"tag\":1"), std::string::npos) << pending;
    agent.unscheduleAll();
    EXPECT_EQ(pendingFile(), "");
}

TEST_F(NotificationAgentTest, WithoutInitializeTheCallsWriteAssertionLinesFirst) {
    LogRecorder log;
    agent.scheduleAll();
    EXPECT_TRUE(log.contains(stage::Log::AssertTag, "function:scheduleAll"));
    agent.unscheduleAll();
    EXPECT_TRUE(log.contains(stage::Log::AssertTag, "function:unscheduleAll"));
    agent.initialize();
    agent.initialize();
    EXPECT_TRUE(log.contains(stage::Log::AssertTag, "function:initialize"));
}

} // namespace
} // namespace dravlon
