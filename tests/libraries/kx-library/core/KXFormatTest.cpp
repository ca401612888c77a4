#include "libraries/kx-library/core/KXFormat.h"

#include <gtest/gtest.h>

#include "platform/android/AndroidLog.h"

namespace kx::core {
namespace {

TEST(Format, FillsTheFirstBufferOrGrowsToTheResult) {
  EXPECT_EQ(format("id=%d!!!", 12345), "id=12345!!!");  // eight characters of format, 11 of text
  const std::string longText(1000, 'x');
  EXPECT_EQ(format("[%s]", longText.c_str()), "[" + longText + "]");
  EXPECT_EQ(format("%s %d %.2f", "seat", 3, 1.5), "seat 3 1.50");
}

TEST(Format, EveryTryReadsTheArgumentsFromTheStart) {
  // The first try is too small; a second try on a used argument list would print garbage.
  EXPECT_EQ(format("%s-%s-%d", "a rather long first argument", "second", 42),
            "a rather long first argument-second-42");
}

TEST(Format, AFormatTheFormatterRefusesGivesTheEmptyTextAndALogLine) {
  stage::LogCapture capture;
  // Outside a UTF-8 locale, a wide character above ASCII can not be written.
  EXPECT_EQ(format("%ls", L"\u00e9"), "");
  EXPECT_TRUE(capture.contains("kx_x", "can not format \"%ls\""));
}

}  // namespace
}  // namespace kx::core
