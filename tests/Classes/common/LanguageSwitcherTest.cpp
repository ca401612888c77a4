/*
 * Checks how keys become texts: lookup in a language, filling of percent signs, and redrawing of
 * live texts when the language changes. The fixture loads the test texts and backs the stored
 * language with a MemoryStore, so the tests can see what is saved or plant a bad value.
 * RecordingText plays a widget on screen, and the kit's log shows whether a lookup raised an
 * assertion.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/common/LanguageSwitcher.h"
#include "Classes/common/MultilingualDelegate.h"
#include "platform/stage/FileUtils.h"
#include "platform/stage/Log.h"
#include "platform/stage/testkit/StageTestKit.h"
#include "tests/Classes/common/MemoryStore.h"

namespace dravlon {
namespace {

// The id under which the chosen language is saved: "0" is Vietnamese and "1" is English.
constexpr unsigned kLanguageId = 14;

// A live text that keeps what it was given.
class RecordingText : public MultilingualDelegate {
public:
    void setText(const std::string& text) override { text_ = text; }
    std::string getText() const override { return text_; }

private:
    std::string text_;
};

class LanguageSwitcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        stage::FileUtils::getInstance()->addSearchPath(DRAVLON_TEST_RESOURCES, true);
        LanguageSwitcher::getInstance()->initialize();
        // Lines logged while the texts were loaded are dropped, so that a test sees only what its
        // own steps write.
        kit_.clearLog();
    }

    bool assertionLogged() const {
        for (const auto& line : kit_.logLines()) {
            if (line.tag == stage::Log::AssertTag && line.text.find("getText") != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // Asks for Vietnamese outright, so the result does not depend on the stored language.
    std::string text(const std::string& key, const std::vector<std::string>& arguments = {}) {
        return LanguageSwitcher::getInstance()->getText(Language::Vietnamese, key, arguments);
    }

    stage::StageTestKit kit_;
    // Members are built before SetUp runs, so the store can already answer when the switcher is
    // initialized.
    MemoryStore store_{{{{kLanguageId, ""}, "0"}}};
};

TEST_F(LanguageSwitcherTest, NullKeyReadsNullWithoutAnAssertion) {
    EXPECT_EQ(LanguageSwitcher::NullKey.size(), 28u);
    EXPECT_EQ(text(LanguageSwitcher::NullKey), "null");
    EXPECT_FALSE(assertionLogged());
}

// The braces set an unknown key apart from NullKey, which reads a plain "null" and logs nothing.
TEST_F(LanguageSwitcherTest, MissingKeyReadsBracedNullWithAnAssertion) {
    EXPECT_EQ(text("no_such_key_anywhere"), "{null}");
    EXPECT_TRUE(assertionLogged());
}

// A double percent sign gives one literal sign, a single one takes the next argument. In "%%%" the
// first two become "%" and the third takes "x", giving "%x". A missing argument leaves a gap and
// logs an assertion; surplus ones are ignored silently.
TEST_F(LanguageSwitcherTest, PercentSignsTakeArgumentsInOrder) {
    struct Case {
        std::string key;
        std::string format;
        std::vector<std::string> arguments;
        std::string expected;
        bool assertion;
    };
    // The format is repeated here for failure messages only. The text under test comes from the
    // resources by its key, so both must be changed together.
    const std::vector<Case> cases = {
        {"test_format_0", "Win %!", {"50"}, "Win 50!", false},
        {"test_format_1", "100%% sure", {}, "100% sure", false},
        {"test_format_2", "% and %", {"one"}, "one and ", true},
        {"test_format_3", "% then %", {"a", "b", "ignored"}, "a then b", false},
        {"test_format_4", "%%%", {"x"}, "%x", false},
    };
    for (const Case& c : cases) {
        kit_.clearLog();
        EXPECT_EQ(text(c.key, c.arguments), c.expected) << c.format;
        EXPECT_EQ(assertionLogged(), c.assertion) << c.format;
    }
}

TEST_F(LanguageSwitcherTest, ChangingLanguageRedrawsEveryLiveTextAndStoresIt) {
    RecordingText first;
    RecordingText second;
    first.setKey("test_greeting");
    second.setKey("test_format_0", {"7"});
    EXPECT_EQ(first.getText(), "Xin chao");
    EXPECT_EQ(second.getText(), "Win 7!");

    LanguageSwitcher::getInstance()->changeLanguage(Language::English);
    EXPECT_EQ(first.getText(), "Hello");
    EXPECT_EQ(second.getText(), "Won 7!");
    EXPECT_EQ(store_.stored(kLanguageId), "1");

    // Created after the change, so it must start in the new language without being told.
    RecordingText later;
    EXPECT_EQ(later.getLanguage(), Language::English);
}

TEST_F(LanguageSwitcherTest, UnknownStoredLanguageFallsBackToVietnameseWithOneLogLine) {
    // Planted after initialize() has run and still noticed, so the stored language is read later,
    // when a text needs it. Two texts are created but one log line is expected: the warning is not
    // repeated for each of them.
    store_.put(kLanguageId, "7");
    RecordingText first;
    RecordingText second;
    first.setKey("test_greeting");
    EXPECT_EQ(first.getLanguage(), Language::Vietnamese);
    EXPECT_EQ(first.getText(), "Xin chao");
    int lines = 0;
    for (const auto& line : kit_.logLines()) {
        lines += line.text.find("not a language") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(lines, 1);
}

} // namespace
} // namespace dravlon
