/*
 * Checks the conversion between UTF-8 and UTF-16 in both directions. Valid text must come through
 * either way, and malformed units must turn into U+FFFD while the text around them is kept.
 */
#include "libraries/kx-library/core/KXUnicode.h"

#include <gtest/gtest.h>

namespace kx::core {
namespace {

struct Pair {
  std::string utf8;
  std::u16string utf16;
};

TEST(Unicode, ConvertsEveryPlaneBothWays) {
  const Pair pairs[] = {
      {"", u""},
      {"Ba bích", u"Ba bích"},
      {"Thắng trắng ±", u"Thắng trắng ±"},
      {"\xF0\x9F\x82\xA1", u"\U0001F0A1"},  // a playing card, outside the Basic Multilingual Plane
      {"a\xF4\x8F\xBF\xBFz", u"a\U0010FFFFz"},
  };
  for (const auto& pair : pairs) {
    EXPECT_EQ(utf8ToUtf16(pair.utf8), pair.utf16) << pair.utf8;
    EXPECT_EQ(utf16ToUtf8(pair.utf16), pair.utf8) << pair.utf8;
  }
}

TEST(Unicode, MalformedInputBecomesTheReplacementCharacter) {
  // Each rejected byte gives its own replacement: ED A0 80 becomes three. In E2 28 A1 the 0x28 is
  // no continuation byte, so it survives as '('.
  const std::pair<std::string, std::u16string> utf8Cases[] = {
      {"a\xFFz", u"a\uFFFDz"},          // not a lead byte
      {"a\xC3", u"a\uFFFD"},            // cut short at the end
      {"\xC0\xAF", u"\uFFFD\uFFFD"},    // overlong
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // an encoded surrogate
      {"\xE2\x28\xA1", u"\uFFFD(\uFFFD"},
  };
  for (const auto& [utf8, expected] : utf8Cases) {
    EXPECT_EQ(utf8ToUtf16(utf8), expected);
  }
  // A lone surrogate, high or low, becomes one U+FFFD, written EF BF BD in UTF-8.
  EXPECT_EQ(utf16ToUtf8(std::u16string{u'a', char16_t(0xD800), u'z'}), "a\xEF\xBF\xBDz");
  EXPECT_EQ(utf16ToUtf8(std::u16string{char16_t(0xDC00)}), "\xEF\xBF\xBD");
}

}  // namespace
}  // namespace kx::core
