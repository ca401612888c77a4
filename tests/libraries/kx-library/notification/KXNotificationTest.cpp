/*
 * Drives the notification calls and watches the two places where they show on the host: the last
 * message recorded for a tag, and the file of pending reminders. The message tests pin the exact
 * JSON text, the others follow a reminder from scheduling to replacement, cancelling or display.
 * The recorder is set up once for the suite, while pending reminders are dropped after each test
 * because the file is shared.
 */
#include "libraries/kx-library/notification/KXNotification.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "libraries/kx-library/core/KXUtils.h"
#include "tests/host/java/JavaHostForTests.h"

namespace kx::notification {
namespace {

class NotificationTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    for (const char* tag : {"__notification_schedule", "__notification_unschedule", "__notification_unschedule_all",
                            "__notification_clear_all"}) {
      // The recorder is told of these tags before any test asks for their last message.
      host::testing::recorder("record", tag);
    }
  }
  void TearDown() override { Notification::unscheduleAll(); }

  static std::string received(const char* tag) { return host::testing::recorder("lastMessage", tag); }

  // Returns the whole file as text. A file that cannot be opened also reads as "", so the tests
  // need not tell a missing file from an empty one.
  static std::string pendingFile() {
    std::ifstream file(host::testing::dataDirectory() + "/pending-reminders.jsonl");
    std::stringstream contents;
    contents << file.rdbuf();
    return contents.str();
  }
};

TEST_F(NotificationTest, ScheduleSendsTheBuilderAsCompactJsonWithSortedKeys) {
  struct Case {
    NotificationBuilder builder;
    std::string json;
  };
  // An unset field is still sent, as 0 or "". The ticker is left out of the message, quotes are
  // escaped, text outside ASCII stays as UTF-8, and the stray byte FF arrives as EF BF BD, the
  // replacement character.
  const Case cases[] = {
      {NotificationBuilder(), R"({"body":"","delay":0,"interval":0,"tag":0,"title":""})"},
      {NotificationBuilder().setTicker("not sent").setTitle("T").setBody("B").setDelay(86400).setTag(1),
       R"({"body":"B","delay":86400,"interval":0,"tag":1,"title":"T"})"},
      {NotificationBuilder().setTitle(R"(say "hi")").setTag(-3).setInterval(60),
       R"({"body":"","delay":0,"interval":60,"tag":-3,"title":"say \"hi\""})"},
      {NotificationBuilder().setBody("Quay lại chơi nhé \xF0\x9F\x82\xA1").setDelay(5),
       "{\"body\":\"Quay lại chơi nhé \xF0\x9F\x82\xA1\",\"delay\":5,\"interval\":0,\"tag\":0,\"title\":\"\"}"},
      {NotificationBuilder().setTitle("bad \xFF byte"),
       "{\"body\":\"\",\"delay\":0,\"interval\":0,\"tag\":0,\"title\":\"bad \xEF\xBF\xBD byte\"}"},
  };
  for (const auto& [builder, json] : cases) {
    Notification::schedule(builder);
    EXPECT_EQ(received("__notification_schedule"), json);
  }
}

TEST_F(NotificationTest, CancellingSendsTheTagOrTheEmptyMessage) {
  Notification::unschedule(1);
  EXPECT_EQ(received("__notification_unschedule"), R"({"tag":1})");
  Notification::unschedule(-7);
  EXPECT_EQ(received("__notification_unschedule"), R"({"tag":-7})");
  Notification::unscheduleAll();
  EXPECT_EQ(received("__notification_unschedule_all"), "");
  Notification::clearAll();
  EXPECT_EQ(received("__notification_clear_all"), "");
}

TEST_F(NotificationTest, HostKeepsOnePendingReminderPerTagInTheWritableDirectory) {
  // The long delay keeps the reminders pending for the whole test. The second one reuses tag 1 and
  // so replaces the first, while tag 2 stands beside it.
  Notification::schedule(NotificationBuilder().setTitle("first").setDelay(86400).setTag(1));
  Notification::schedule(NotificationBuilder().setTitle("second").setDelay(86400).setTag(1));
  Notification::schedule(NotificationBuilder().setTitle("other").setDelay(86400).setTag(2));
  const std::string kept = pendingFile();
  EXPECT_EQ(kept.find("first"), std::string::npos);
  EXPECT_NE(kept.find("\"title\":\"second\""), std::string::npos);
  EXPECT_NE(kept.find("\"title\":\"other\""), std::string::npos);

  Notification::unschedule(1);
  EXPECT_EQ(pendingFile().find("second"), std::string::npos);
  Notification::unscheduleAll();
  EXPECT_EQ(pendingFile(), "");
}

TEST_F(NotificationTest, ReminderWhoseTimeComesIsWrittenToTheLog) {
  ::testing::internal::CaptureStderr();
  // No delay is set, so it stays 0. Once shown, the reminder must also be gone from the pending
  // file.
  Notification::schedule(NotificationBuilder().setTitle("Dravlon").setBody("Ván mới đang chờ").setTag(5));
  // The reminder is due at once; the UI thread shows it before it runs what comes after.
  core::runOnUiThreadAndWait([] {});
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("I/dravlon_host: reminder 5: Dravlon: Ván mới đang chờ"), std::string::npos) << log;
  EXPECT_EQ(pendingFile(), "");
}

}  // namespace
}  // namespace kx::notification
