#include <limits>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Classes/components/Preferences.h"
#include "Classes/components/StoredData.h"
#include "engine/thirteen/StateBuilder.h"
#include "platform/android/AndroidLog.h"
#include "tests/Classes/components/SaveFileFixture.h"

namespace dravlon {
namespace {

using engine::thirteen::PointMode;

class SavedGamesTest : public testing::SaveFileFixture {
protected:
    static GameData record(PointMode mode, unsigned seed) {
        const auto& all = PlayerProfile::AllProfiles;
        return GameData({all[3], all[1], all[4], all[0]}, {1.5f, -2.25f, 0.75f, 0},
                        engine::thirteen::StateBuilder(mode).build(seed), mode);
    }
};

TEST_F(SavedGamesTest, BothModesSurviveARestartUnchanged) {
    Preferences& first = start();
    EXPECT_FALSE(first.hasSavedGame(PointMode::Score));
    const GameData score = record(PointMode::Score, 11);
    const GameData casino = record(PointMode::Casino, 12);
    first.saveGame(PointMode::Score, score);
    first.saveGame(PointMode::Casino, casino);
    EXPECT_EQ(first.getLastSavedGame(PointMode::Score)->toString(), score.toString());

    Preferences& second = restart();
    ASSERT_TRUE(second.hasSavedGame(PointMode::Score));
    ASSERT_TRUE(second.hasSavedGame(PointMode::Casino));
    EXPECT_EQ(second.getLastSavedGame(PointMode::Score)->toString(), score.toString());
    EXPECT_EQ(second.getLastSavedGame(PointMode::Casino)->toString(), casino.toString());
    EXPECT_EQ(second.getLastSavedGame(PointMode::Casino)->getThirteenState()->save(),
              casino.getThirteenState()->save());
    EXPECT_TRUE(kx::get<data::CasinoGameInProgress>());
}

TEST_F(SavedGamesTest, ClearingForgetsOnlyUntilTheNextRun) {
    Preferences& first = start();
    first.saveGame(PointMode::Score, record(PointMode::Score, 5));
    first.clearSavedGame(PointMode::Score);
    EXPECT_FALSE(first.hasSavedGame(PointMode::Score));
    EXPECT_EQ(first.getLastSavedGame(PointMode::Score), nullptr);
    EXPECT_TRUE(restart().hasSavedGame(PointMode::Score));
}

TEST_F(SavedGamesTest, DamagedStoredGamesAreDroppedAndKept) {
    nlohmann::json refused = nlohmann::json::parse(record(PointMode::Score, 3).toString());
    refused["state"] = {{"nonsense", "1"}};
    const nlohmann::json file = {{"5", refused.dump()}, {"21", "{\"game_mode\":1,"}};
    writeSaveFile(file.dump());
    stage::LogCapture log;
    Preferences& preferences = start();
    EXPECT_FALSE(preferences.hasSavedGame(PointMode::Score));
    EXPECT_FALSE(preferences.hasSavedGame(PointMode::Casino));
    EXPECT_EQ(log.linesWithTag("dravlon").size(), 2u);
    EXPECT_EQ(readSaveFile(), file.dump());
}

} // namespace
TEST_F(SavedGamesTest, SavingTheHeldRecordAgainStoresItUnchanged) {
    Preferences& preferences = start();
    const GameData casino = record(PointMode::Casino, 8);
    preferences.saveGame(PointMode::Casino, casino);
    // A driver that resumes and saves again hands over the record that is held.
    preferences.saveGame(PointMode::Casino, *preferences.getLastSavedGame(PointMode::Casino));
    EXPECT_EQ(kx::get<data::SavedCasinoGame>(), casino.toString());
    EXPECT_EQ(preferences.getLastSavedGame(PointMode::Casino)->toString(), casino.toString());
}

TEST_F(SavedGamesTest, ARecordThatWouldNotReadBackIsRefusedAndTheStoredOneKept) {
    Preferences& preferences = start();
    const GameData stored = record(PointMode::Score, 4);
    preferences.saveGame(PointMode::Score, stored);
    const std::string file = readSaveFile();
    const auto& all = PlayerProfile::AllProfiles;
    for (const float total : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                              std::numeric_limits<float>::quiet_NaN()}) {
        stage::LogCapture log;
        preferences.saveGame(PointMode::Score, GameData({all[0], all[1], all[2], all[3]}, {0, total, 0, 0},
                                                        engine::thirteen::StateBuilder(PointMode::Score).build(9),
                                                        PointMode::Score));
        EXPECT_EQ(log.linesWithTag("dravlon").size(), 1u) << total;
        EXPECT_EQ(readSaveFile(), file) << total;
        EXPECT_EQ(preferences.getLastSavedGame(PointMode::Score)->toString(), stored.toString()) << total;
    }
    EXPECT_EQ(restart().getLastSavedGame(PointMode::Score)->toString(), stored.toString());
}

} // namespace dravlon
