/*
 * Checks that leaderboard scores reach a file in the writable path and come back from it. The
 * plug-in is called through static methods, so the fixture resets it before and after each test
 * and points FileUtils at a private temporary directory in between. Calling reset and then init
 * stands for a new run of the game, after which getBoards can only show what was read from disk.
 */
#include "platform/gameservices/GameServicesPlugin.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "platform/stage/FileUtils.h"

namespace stage::gameservices {
namespace {

class GameServicesPluginTest : public ::testing::Test {
protected:
    GameServicesPluginTest() {
        std::filesystem::create_directories(directory);
        // FileUtils is a shared instance that outlives the fixture, so the old path is saved here
        // for the destructor to put back.
        previousWritablePath = FileUtils::getInstance()->getWritablePath();
        FileUtils::getInstance()->setWritablePath(directory.string() + "/");
        GameServicesPlugin::reset();
    }
    ~GameServicesPluginTest() override {
        GameServicesPlugin::reset();
        FileUtils::getInstance()->setWritablePath(previousWritablePath);
        std::filesystem::remove_all(directory);
    }

    void writeBoardsFile(const std::string& text) {
        std::ofstream(directory / GameServicesPlugin::DefaultBoardsFile) << text;
    }

    // The process id keeps test processes running side by side from deleting each other's files.
    const std::filesystem::path directory =
        std::filesystem::temp_directory_path() / ("dravlon-leaderboards-" + std::to_string(::getpid()));
    std::string previousWritablePath;
};

TEST_F(GameServicesPluginTest, KeepsTheBestScoreOfEachBoardAcrossRuns) {
    GameServicesPlugin::signin();
    GameServicesPlugin::submitScore("chip", 500);
    // The lower score comes second, so keeping the latest instead of the best would give 300.
    GameServicesPlugin::submitScore("chip", 300);
    GameServicesPlugin::submitScore("vip", 2);
    GameServicesPlugin::reset();
    GameServicesPlugin::init();
    EXPECT_EQ(GameServicesPlugin::getBoards(), (std::map<std::string, int>{{"chip", 500}, {"vip", 2}}));
}

TEST_F(GameServicesPluginTest, SignedOutScoresAreDropped) {
    GameServicesPlugin::init();
    GameServicesPlugin::submitScore("chip", 500);
    EXPECT_TRUE(GameServicesPlugin::getBoards().empty());
    EXPECT_FALSE(std::filesystem::exists(directory / GameServicesPlugin::DefaultBoardsFile));
}

TEST_F(GameServicesPluginTest, ADamagedFileReadsAsNoBoardsAndIsReplaced) {
    // The closing brace is missing, so the whole text is rejected, including the readable 7.
    writeBoardsFile("{\"chip\": 7");
    GameServicesPlugin::signin();
    EXPECT_TRUE(GameServicesPlugin::getBoards().empty());
    GameServicesPlugin::submitScore("chip", 9);
    GameServicesPlugin::reset();
    GameServicesPlugin::init();
    EXPECT_EQ(GameServicesPlugin::getBoards(), (std::map<std::string, int>{{"chip", 9}}));
}

} // namespace
} // namespace stage::gameservices
