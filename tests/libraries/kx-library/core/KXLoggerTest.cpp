/*
 * Checks that Logger formats a message, gives it the priority of its level and passes it to its
 * sink with its tag. Most tests collect the output in the fixture; the others capture the phone
 * log to see what the system logger and the Android sink write.
 */
#include "libraries/kx-library/core/KXLogger.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/android/AndroidLog.h"

namespace kx::core {
namespace {

struct Written {
  int priority;
  std::string tag;
  std::string message;
  bool operator==(const Written&) const = default;
};

class LoggerTest : public ::testing::Test {
 protected:
  // The sink points to the fixture, so a logger that holds it may not be used after the test.
  Logger::Sink recording() {
    return [this](const LogLevel& level, const std::string& tag, const std::string& message) {
      written.push_back({level.priority, tag, message});
    };
  }
  std::vector<Written> written;
};

TEST_F(LoggerTest, EachLevelFunctionWritesWithItsPriority) {
  Logger logger("game", recording());
  logger.verbose("v%d", 1);
  logger.debug("d");
  logger.info("i");
  logger.warn("w");
  logger.error("e %s", "x");
  logger.wtf("a");
  // The doubled sign is formatted to a single one, giving 50%.
  logger.log(LogLevel::Info, "%d%%", 50);
  EXPECT_EQ(written, (std::vector<Written>{{2, "game", "v1"},
                                           {3, "game", "d"},
                                           {4, "game", "i"},
                                           {5, "game", "w"},
                                           {6, "game", "e x"},
                                           {7, "game", "a"},
                                           {4, "game", "50%"}}));
}

TEST_F(LoggerTest, DisabledOrNullLoggerWritesNothingAndDoesNotFormat) {
  Logger logger("game", recording());
  logger.setEnabled(false);
  // Formatting would read through this pointer and crash.
  const char* unreadable = reinterpret_cast<const char*>(1);
  // Being switched off must be checked before the arguments are read, not just before writing.
  logger.error("%s", unreadable);
  EXPECT_TRUE(written.empty());

  stage::LogCapture capture;
  Logger::nullLogger().error("%s", unreadable);
  EXPECT_TRUE(capture.lines().empty());
}

TEST_F(LoggerTest, SystemLoggerWritesToThePhoneLogUnderItsTagAndCanBeReplaced) {
  {
    stage::LogCapture capture;
    Logger::getSystemLogger().warn("low on %s", "chips");
    EXPECT_EQ(capture.lines(), (std::vector<stage::LogLine>{{5, "kx_x", "low on chips"}}));
  }
  Logger::setSystemLogger(Logger("other", recording()));
  Logger::getSystemLogger().info("x");
  // The system logger outlives the test, so the sink that points to this fixture is replaced
  // before the end.
  Logger::setSystemLogger(Logger("kx_x"));
  EXPECT_EQ(written, (std::vector<Written>{{4, "other", "x"}}));
}

TEST_F(LoggerTest, AndroidSinkWritesTheMessageAsItStands) {
  stage::LogCapture capture;
  // The text is no format: read as one, %s would look for an argument that is not there.
  Logger::androidLog(LogLevel::Debug, "t", "100% %s");
  EXPECT_EQ(capture.lines(), (std::vector<stage::LogLine>{{3, "t", "100% %s"}}));
}

}  // namespace
}  // namespace kx::core
