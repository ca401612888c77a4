/*
 * Checks that typed settings are stored as texts in a JSON file and read back, and that defaults
 * stand in for values that are missing, malformed or altered. The tests write or read the file
 * directly around `start` and `restart`, so they see both the stored form and what a new run makes
 * of it. A store changes the value in memory and rewrites the file; when the file cannot be read
 * or written, the value in memory still counts.
 */
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Classes/components/Preferences.h"
#include "Classes/components/StoredData.h"
#include "platform/android/AndroidLog.h"
#include "platform/stage/Log.h"
#include "tests/Classes/components/SaveFileFixture.h"

namespace dravlon {
namespace {

using testing::SaveFileFixture;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;

class PreferencesTest : public SaveFileFixture {};

std::size_t assertionLines(const stage::LogCapture& log) { return log.linesWithTag(stage::Log::AssertTag).size(); }

TEST_F(PreferencesTest, FirstRunReadsEveryDefaultAndWritesNothing) {
    start();
    // The two time values default to the current clock, so they are checked against a time taken
    // before and one taken after the reads.
    const long long before = std::time(nullptr);
    EXPECT_EQ(kx::get<data::Background>(), 2u);
    EXPECT_EQ(kx::get<data::CardFrontStyle>(), 0u);
    EXPECT_TRUE(kx::get<data::ShowRemainingCards>());
    EXPECT_TRUE(kx::get<data::SoundEffectsEnabled>());
    EXPECT_TRUE(kx::get<data::MusicEnabled>());
    EXPECT_EQ(kx::get<data::SavedScoreGame>(), "");
    EXPECT_EQ(kx::get<data::Wins>(), 0u);
    EXPECT_FALSE(kx::get<data::DevMode>());
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // template's brackets.
    EXPECT_EQ((kx::get<kx::DataInfo<DataId::Language, int>>()), 0);
    EXPECT_EQ(kx::get<data::Difficulty>(), 3u);
    // Index 0 starts with 50000 chips, while index 3 shows the others' default of 0.
    EXPECT_EQ(kx::get<data::Money>(0u), 50000);
    EXPECT_EQ(kx::get<data::Money>(3u), 0);
    EXPECT_FALSE(kx::get<data::CasinoGameInProgress>());
    EXPECT_TRUE(kx::get<data::DailyRewardFirstClaim>());
    EXPECT_EQ(kx::get<data::DailyRewardClaims>(), 0);
    for (const long long time : {kx::get<data::AppRateReferenceTime>(), kx::get<data::DailyRewardLastClaim>()}) {
        EXPECT_GE(time, before);
        EXPECT_LE(time, std::time(nullptr));
    }
    // Reading defaults must not create the file.
    EXPECT_FALSE(saveFileExists());
}

TEST_F(PreferencesTest, FileIsCompactNameSortedJsonOfTexts) {
    start();
    kx::set<data::Difficulty>(5);
    kx::set<data::MusicEnabled>(false);
    kx::set<data::Background>(1);
    kx::set<data::LastVersionCode>("a \"b\"");
    // The values were stored in the order 16, 10, 0, 17, so the order here comes from the names.
    // `false` is written as "0".
    EXPECT_EQ(readSaveFile(), R"({"0":"1","10":"0","16":"5","17":"a \"b\""})");
}

TEST_F(PreferencesTest, ChipsCarryTheirIntegritySuffix) {
    start();
    kx::set<data::Money>(12345, 0u);
    kx::set<data::Money>(777, 2u);
    // An indexed value's name is its id, three underscores and the index. Index 0 carries 40 hex
    // digits after its value; index 2 is stored plain.
    EXPECT_THAT(readSaveFile(), MatchesRegex(R"(\{"19___0":"12345_[0-9a-f]{40}","19___2":"777"\})"));
    EXPECT_EQ(Preferences::integritySuffix("12345"), Preferences::integritySuffix("12345"));
    EXPECT_NE(Preferences::integritySuffix("12345"), Preferences::integritySuffix("12346"));
    // The values now have to come from the file, with the suffix checked and removed.
    restart();
    EXPECT_EQ(kx::get<data::Money>(0u), 12345);
    EXPECT_EQ(kx::get<data::Money>(2u), 777);
}

TEST_F(PreferencesTest, TamperedChipsReadAsTheDefault) {
    const std::string suffix = Preferences::integritySuffix("12345");
    std::string otherSuffix = suffix;
    // Picks a character sure to differ from the present one: 'a' becomes 'b' and anything else
    // becomes 'a'.
    otherSuffix[0] = otherSuffix[0] == 'a' ? 'b' : 'a';
    const std::string cases[] = {
        "12346_" + suffix,      // one digit of the value changed
        "12345_" + otherSuffix, // one digit of the suffix changed
        "12345",                // no suffix at all
        "12345_",               // an empty suffix
        " 12345_" + suffix,     // the value is not exactly the digits that were signed
    };
    for (const std::string& text : cases) {
        writeSaveFile(nlohmann::json{{"19___0", text}}.dump());
        restart();
        EXPECT_EQ(kx::get<data::Money>(0u), 50000) << text;
    }
}

TEST_F(PreferencesTest, StoredTextsThatAreNoValueOfTheirTypeReadAsDefaults) {
    // Some entries are texts that do not parse as their type; 7, 12 and null are not JSON texts at
    // all, so even a plausible number is refused.
    writeSaveFile(R"({"3":"true","16":"abc","6":"-","11":7,"19___1":"x","19___0":12,"20":null})");
    stage::LogCapture log;
    start();
    EXPECT_TRUE(kx::get<data::ShowRemainingCards>());
    EXPECT_EQ(kx::get<data::Difficulty>(), 3u);
    EXPECT_EQ(kx::get<data::Wins>(), 0u);
    EXPECT_EQ(kx::get<data::Avatar>(), 0u);
    EXPECT_EQ(kx::get<data::Money>(1u), 0);
    EXPECT_EQ(kx::get<data::Money>(0u), 50000);
    EXPECT_FALSE(kx::get<data::CasinoGameInProgress>());
    // Seven bad entries are read once each, and each read logs one assertion.
    EXPECT_EQ(assertionLines(log), 7u);
}

TEST_F(PreferencesTest, DevModeStaysInMemory) {
    start();
    kx::set<data::Wins>(4);
    kx::set<data::DevMode>(true);
    EXPECT_TRUE(kx::get<data::DevMode>());
    // Both stores have happened, yet just the wins reached the file.
    EXPECT_EQ(readSaveFile(), R"({"6":"4"})");
    restart();
    EXPECT_FALSE(kx::get<data::DevMode>());
}

TEST_F(PreferencesTest, RefusedIdsAreNotStored) {
    start();
    // Gives the file known content, so the end of the test can show that the refused stores left
    // it alone.
    kx::set<data::Wins>(1);
    stage::LogCapture log;
    std::string value = "untouched";
    EXPECT_FALSE(kx::detail::get0(DataId::Retired13, "", value));
    // A refused read leaves the caller's variable as it was.
    EXPECT_EQ(value, "untouched");
    kx::detail::set0(41, "", "1");
    kx::detail::set0(DataId::Retired36, "", "1");
    EXPECT_EQ(assertionLines(log), 3u);
    EXPECT_THAT(log.linesWithTag(stage::Log::AssertTag)[0].text,
                HasSubstr("Classes/components/Preferences function:onLoading line:"));
    EXPECT_THAT(log.linesWithTag(stage::Log::AssertTag)[1].text, HasSubstr("function:onSaving"));
    EXPECT_EQ(readSaveFile(), R"({"6":"1"})");
}

TEST_F(PreferencesTest, EveryStoreRewritesTheFile) {
    start();
    kx::set<data::Background>(1);
    // With the file gone, storing the same value again must bring it back, so an unchanged value
    // is not skipped.
    std::filesystem::remove(savePath());
    kx::set<data::Background>(1);
    EXPECT_EQ(readSaveFile(), R"({"0":"1"})");
}

TEST_F(PreferencesTest, UnusableSaveFilesAreKeptAsideAndReplaced) {
    // A cut-off object, two valid JSON values that are not objects, and plain text. The first
    // contains 3 wins, but nothing is salvaged from it.
    const std::string cases[] = {"{\"6\":\"3\"", "[1,2]", "\"text\"", "not json"};
    for (const std::string& text : cases) {
        // Empties the folder so that the copies counted below belong to this case.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        writeSaveFile(text);
        restart();
        EXPECT_EQ(kx::get<data::Wins>(), 0u) << text;
        kx::set<data::Losses>(2);
        EXPECT_EQ(readSaveFile(), R"({"7":"2"})");
        int copies = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            if (entry.path().filename().string().starts_with(std::string(Preferences::FileName) + ".corrupt-")) {
                ++copies;
                std::ifstream in(entry.path());
                // The copy must hold the unusable text unchanged.
                EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text);
            }
        }
        EXPECT_EQ(copies, 1) << text;
    }
}

// A save file that this user may not read: the run goes on with defaults and leaves the file,
// and its folder, exactly as they were. Root reads everything, so as root the run is a child
// process that has become the unprivileged user.
TEST_F(PreferencesTest, AnUnreadableSaveFileIsLeftAsItIsAndTheRunGoesOnWithDefaults) {
    const std::string saved = R"({"6":"9"})";
    writeSaveFile(saved);
    // Any user may create files in the folder, so finding no new file later is not merely the
    // result of missing rights.
    std::filesystem::permissions(folder_, std::filesystem::perms::all);
    ::chmod(savePath().c_str(), 0);
    const auto runWithoutReading = [this] {
        if (::geteuid() == 0) {
            const passwd* nobody = ::getpwnam("nobody");
            // The group is changed first, because the process loses the right to do so once it has
            // given up root.
            if (nobody == nullptr || ::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0) {
                // A code other than the 1 of a failed check, to tell a failed setup apart.
                std::_Exit(2);
            }
        }
        stage::LogCapture log;
        restart();
        const bool defaults = kx::get<data::Wins>() == 0u;
        kx::set<data::Wins>(4);
        const bool inMemory = kx::get<data::Wins>() == 4u;
        const bool told = log.contains("dravlon", "cannot be read");
        // The checks run in a child process, so their result travels as its exit code; `_Exit`
        // skips the exit handlers and destructors.
        std::_Exit(defaults && inMemory && told ? 0 : 1);
    };
    EXPECT_EXIT(runWithoutReading(), ::testing::ExitedWithCode(0), "");
    ::chmod(savePath().c_str(), 0600);
    EXPECT_EQ(readSaveFile(), saved);
    // The one entry is the save file itself.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 1) << "no copy, no new file";
}

TEST_F(PreferencesTest, EmptyAndNullSaveFilesStartEmpty) {
    for (const std::string text : {"", "null"}) {
        writeSaveFile(text);
        restart();
        EXPECT_EQ(kx::get<data::Difficulty>(), 3u);
        kx::set<data::Wins>(1);
        EXPECT_EQ(readSaveFile(), R"({"6":"1"})");
    }
}

// Files may not grow beyond a few bytes while it lives, so that every write fails (also as root).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        // Going over the limit raises this signal, which by default ends the process; when it is
        // ignored, the write fails with an error instead.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        // Just the soft limit is lowered. The hard one stays, so the destructor can raise it again
        // without special rights.
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        // Restored after the limit, so the low limit is never in force together with the default
        // action.
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit saved_{};
    void (*previousHandler_)(int);
};

TEST_F(PreferencesTest, FailedWriteKeepsTheOldFileAndTheNewValue) {
    start();
    kx::set<data::Wins>(1);
    stage::LogCapture log;
    {
        // `{"6":"2"}` takes 9 bytes, so a limit of 4 makes the write fail. The scope ends before
        // the file is read and written again.
        const FileSizeLimit limit(4);
        kx::set<data::Wins>(2);
    }
    EXPECT_TRUE(log.contains("dravlon", "not written"));
    EXPECT_EQ(readSaveFile(), R"({"6":"1"})");
    EXPECT_EQ(kx::get<data::Wins>(), 2u);
    kx::set<data::Losses>(1);
    // A store writes the whole set of values, so the 2 that failed to reach the file arrives with
    // the next one.
    EXPECT_EQ(readSaveFile(), R"({"6":"2","7":"1"})");
}

} // namespace
} // namespace dravlon
