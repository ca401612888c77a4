/*
 * Checks how scores reach the leaderboards: they are dropped while signed out, clamped to the
 * range of int when signed in, and kept on disk across a plugin reset. The plugin's state is
 * static, so the fixture resets it around each test and points the writable path at a directory of
 * its own.
 */
#include "Classes/agents/GameServices.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "platform/gameservices/GameServicesPlugin.h"
#include "platform/stage/FileUtils.h"
#include "tests/Classes/agents/FakeStore.h"
#include "tests/libraries/kx-library/LogRecorder.h"

namespace dravlon {
namespace {

using Plugin = stage::gameservices::GameServicesPlugin;

class GameServicesTest : public ::testing::Test {
protected:
    GameServicesTest() {
        std::filesystem::create_directories(directory);
        previousWritablePath = stage::FileUtils::getInstance()->getWritablePath();
        stage::FileUtils::getInstance()->setWritablePath(directory.string() + "/");
        Plugin::reset();
    }
    ~GameServicesTest() override {
        // The reset comes before the old path returns, so no state from the temporary directory is
        // carried over to it.
        Plugin::reset();
        stage::FileUtils::getInstance()->setWritablePath(previousWritablePath);
        std::filesystem::remove_all(directory);
    }

    // The process id keeps test programs that run at the same time out of each other's files.
    const std::filesystem::path directory =
        std::filesystem::temp_directory_path() / ("dravlon-game-services-" + std::to_string(::getpid()));
    std::string previousWritablePath;
    FakeStore store;
    GameServices& services = GameServices::getInstance();
};

TEST_F(GameServicesTest, SignsInAtStartOnlyWhenAutoSignInIsStored) {
    // The store answers "0" for 27 until it is written, so this first call must not sign in.
    services.initialize();
    EXPECT_FALSE(Plugin::isSignedIn());
    store.put(27, "1");
    services.initialize();
    EXPECT_TRUE(Plugin::isSignedIn());
}

TEST_F(GameServicesTest, DisconnectedScoresAreDroppedAndShowingSignsIn) {
    services.submitMoney(12345);
    services.submitScore(3);
    EXPECT_TRUE(Plugin::getBoards().empty());
    services.showAllLeaderboards();
    EXPECT_TRUE(Plugin::isSignedIn());
}

TEST_F(GameServicesTest, ConnectedScoresAreClampedToTheBoardsRange) {
    services.logIn();
    services.submitMoney(-5);
    services.submitScore(-0.5f);
    EXPECT_EQ(Plugin::getBoards(), (std::map<std::string, int>{{"chip", 0}, {"vip", 0}}));
    // The fraction is cut off, not rounded: 7.9 becomes 7.
    services.submitScore(7.9f);
    EXPECT_EQ(Plugin::getBoards().at("vip"), 7);
    // Both values exceed 2147483647. Converting 1e20f to int is undefined in C++, so the limit has
    // to be applied before the conversion.
    services.submitMoney(3'000'000'000LL);
    services.submitScore(1e20f);
    EXPECT_EQ(Plugin::getBoards(), (std::map<std::string, int>{{"chip", 2147483647}, {"vip", 2147483647}}));
}

TEST_F(GameServicesTest, BoardsAreKeptInTheWritableDirectoryAndShownInTheLog) {
    services.logIn();
    services.submitMoney(50000);
    // Forgets the sign-in and the boards in memory; the 50000 found below can then only come from
    // the file.
    Plugin::reset();
    services.logIn();
    LogRecorder log;
    services.showMoneyLeaderboard();
    EXPECT_TRUE(log.contains(Plugin::LogTag, "leaderboard \"chip\": 50000"));
    services.showVipLeaderboard();
    EXPECT_TRUE(log.contains(Plugin::LogTag, "leaderboard \"vip\": no score"));
}

} // namespace
} // namespace dravlon
