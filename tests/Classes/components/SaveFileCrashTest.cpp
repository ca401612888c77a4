#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Classes/components/Preferences.h"
#include "Classes/components/StoredData.h"
#include "engine/thirteen/StateBuilder.h"
#include "tests/Classes/components/SaveFileFixture.h"

namespace dravlon {
namespace {

using engine::thirteen::PointMode;

class SaveFileCrashTest : public testing::SaveFileFixture {
protected:
    static constexpr int Kills = 200;

    // A kill, unlike a power cut, leaves the page cache alone: memory-backed files show the same
    // and keep the synchronous writes short.
    std::filesystem::path baseFolder() const override {
        return std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : SaveFileFixture::baseFolder();
    }

    void SetUp() override {
        SaveFileFixture::SetUp();
        const auto& all = PlayerProfile::AllProfiles;
        start().saveGame(PointMode::Score, GameData({all[0], all[1], all[2], all[3]}, {1, 2, 3, 4},
                                                    engine::thirteen::StateBuilder(PointMode::Score).build(9),
                                                    PointMode::Score));
    }

    // Runs in the child until it is killed: a new run over the file, it continues the count where the last child stopped,
    // storing the wins and then the chips, and reports each finished pair through the pipe.
    [[noreturn]] static void storeForever(int reportFd) {
        Preferences::destroyInstance();
        Preferences::getInstance()->initialize();
        for (unsigned count = kx::get<data::Wins>() + 1;; ++count) {
            kx::set<data::Wins>(count);
            kx::set<data::Money>(count, 0u);
            const char done = 1;
            [[maybe_unused]] const ssize_t ignored = ::write(reportFd, &done, 1);
        }
    }

    // Kills a child once it has stored at least once, after a random further delay.
    static void runAndKill(std::mt19937& random) {
        int report[2];
        ASSERT_EQ(::pipe(report), 0);
        ::fcntl(report[1], F_SETFL, O_NONBLOCK);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(report[0]);
            storeForever(report[1]);
        }
        ::close(report[1]);
        char done = 0;
        ASSERT_EQ(::read(report[0], &done, 1), 1);
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 1500)(random));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(report[0]);
        EXPECT_TRUE(WIFSIGNALED(status));
    }
};

TEST_F(SaveFileCrashTest, KilledWritersLeaveAFileOfStoredValues) {
    std::mt19937 random(20261229);
    long long lastWins = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        runAndKill(random);
        const nlohmann::json file = nlohmann::json::parse(readSaveFile(), nullptr, false);
        ASSERT_TRUE(file.is_object()) << "after kill " << kill;
        // Each child stores the wins before the chips: the chips are the same count or one behind.
        const long long wins = std::stoll(file.at("6").get<std::string>());
        const std::string chips = file.at("19___0").get<std::string>();
        const std::string chipsValue = chips.substr(0, chips.find('_'));
        EXPECT_TRUE(chipsValue == std::to_string(wins) || chipsValue == std::to_string(wins - 1)) << chips;
        EXPECT_EQ(chips.substr(chips.find('_') + 1), Preferences::integritySuffix(chipsValue));
        ASSERT_GT(wins, lastWins) << "after kill " << kill;
        lastWins = wins;
    }
    Preferences& preferences = restart();
    EXPECT_EQ(kx::get<data::Wins>(), static_cast<unsigned>(lastWins));
    EXPECT_TRUE(preferences.hasSavedGame(PointMode::Score));
}

} // namespace
} // namespace dravlon
