/*
 * Plays whole matches through the table read from its layout, with the computer in every seat or
 * in all but the user's, and checks that chips, points, statistics and the save file agree.
 * Listeners note the figures when a deal starts and again after everything else has handled its
 * end. The tests step frames until the table reaches a wanted state and then compare those notes.
 * One test leaves a match halfway and starts this same program again to restore it, passing the
 * folder through an environment variable and the expected values through a file in it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Classes/adapter/CardPlayer.h"
#include "Classes/agents/AppRateManager.h"
#include "Classes/components/GameData.h"
#include "Classes/components/Preferences.h"
#include "Classes/components/StoredData.h"
#include "Classes/helpers/Money.h"
#include "Classes/interfaces/game-scene/ControlPanel.h"
#include "Classes/interfaces/game-scene/GameScene.h"
#include "Classes/interfaces/game-scene/nodes/RankingBoard.h"
#include "Classes/services/ServiceLocator.h"
#include "engine/core/ControllerManager.h"
#include "engine/thirteen/StateEvents.h"
#include "engine/thirteen/ThirteenController.h"
#include "platform/stage/Director.h"
#include "platform/stage/FileUtils.h"
#include "tests/Classes/common/BuiltResourcesFixture.h"
#include "tests/Classes/interfaces/game-scene/FakeAds.h"

namespace dravlon {
namespace {

using engine::core::CardCollection;
using engine::thirteen::PlayerRanking;
using engine::thirteen::PointMode;
using engine::thirteen::State;

engine::core::ControllerManager& manager() { return engine::core::ControllerManager::getInstance(); }

// A state's saved map on one line.
std::string stateText(const std::map<std::string, std::string>& map) {
    // The map is sorted by key, so equal states give equal text, such as "a=1;b=2;". It has to
    // stay on one line because the second process reads it back with a single getline.
    std::string text;
    for (const auto& [key, value] : map) {
        text += key + "=" + value + ";";
    }
    return text;
}

// Where the first process leaves its save file for the second.
constexpr const char* kResumeFolderVariable = "DRAVLON_RESUME_FOLDER";

// What one deal did: the chips of every seat when it was dealt and at its end, its points, the
// user's ranking and the statistics before and after.
struct Deal {
    std::array<long long, 4> chipsDealt{};
    std::array<long long, 4> chipsAtEnd{};
    std::array<float, 4> points{};
    // Stays at None if seat 0 is never reported as finished, which the checks treat as a failure.
    PlayerRanking userRanking = PlayerRanking::None;
    std::array<unsigned, 3> statisticsBefore{};  // wins, losses, instant wins
    std::array<unsigned, 3> statisticsAfter{};
    // Whether the save file held the very state of the controller at the moment the deal ended.
    bool savedAsPlayed = false;
};

std::array<unsigned, 3> statistics() {
    return {kx::get<data::Wins>(), kx::get<data::Losses>(), kx::get<data::InstantWins>()};
}

std::array<long long, 4> chips() {
    return {kx::get<data::Money>(0U), kx::get<data::Money>(1U), kx::get<data::Money>(2U), kx::get<data::Money>(3U)};
}

// Whole matches through the table read from its layout, with the real seats, the real search at
// the developer's fastest pace and the save file in a folder of its own.
class WholeMatchTest : public BuiltResourcesFixture {
protected:
    // The writable path is set before Preferences is destroyed and initialised again, so the new
    // instance works in this folder. The process id in the folder's name keeps runs side by side
    // apart, while the second process takes the folder it is given.
    WholeMatchTest() {
        const char* resumeFolder = std::getenv(kResumeFolderVariable);
        folder = resumeFolder != nullptr ? std::filesystem::path(resumeFolder)
                                         : std::filesystem::temp_directory_path() /
                                               ("dravlon-match-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        stage::FileUtils::getInstance()->setWritablePath(folder.string() + "/");
        // The save file answers every read; the fixture's memory keeps only the language.
        store.values = {{{LanguageId, ""}, "0"}};
        Preferences::destroyInstance();
        Preferences::getInstance()->initialize();
        kx::set<data::SoundEffectsEnabled>(false);
        kx::set<data::MusicEnabled>(false);
        ServiceLocator::registerAds(std::make_unique<testing::FakeAds>(ads));
        AppRateManager::getInstance().setDialogOpener(nullptr);
        manager().getEventDispatcher().clearEvents();
        // Opens the record of a new deal; the two listeners below fill in the latest one. Its
        // priority of 100, against -100 for the end of the deal, lets it read chips and statistics
        // ahead of listeners with lower priority.
        listeners.addListener<engine::thirteen::HandsDealtListener>(
            [this](unsigned, const std::array<CardCollection, 4>&) {
                deals.emplace_back();
                deals.back().chipsDealt = chips();
                deals.back().statisticsBefore = statistics();
            },
            100);
        listeners.addListener<engine::thirteen::PlayerFinishedListener>(
            [this](unsigned seat, PlayerRanking ranking, engine::thirteen::InstantWin, const CardCollection&) {
                // Only the user's seat counts for the statistics, and a finish that comes before
                // any noted deal is ignored.
                if (seat == 0 && !deals.empty()) {
                    deals.back().userRanking = ranking;
                }
            },
            100);
        // After the driver and the table have followed the end of the deal.
        listeners.addListener<engine::thirteen::GameOverListener>(
            [this] {
                // The end of a deal may be dispatched when no deal was noted or no thirteen
                // controller is installed, and then there is nothing to record.
                const auto* controller = thirteen();
                if (deals.empty() || controller == nullptr) {
                    return;
                }
                Deal& deal = deals.back();
                deal.chipsAtEnd = chips();
                for (unsigned seat = 0; seat < 4; ++seat) {
                    deal.points[seat] = controller->getCurrentState()->getPoints(seat);
                }
                deal.statisticsAfter = statistics();
                const GameData* saved = Preferences::getInstance()->getLastSavedGame(mode);
                // Compares the saved maps and not the objects, so a save that lags even one move
                // behind the match counts as not saved.
                deal.savedAsPlayed = saved != nullptr && saved->getThirteenState() != nullptr &&
                                     saved->getThirteenState()->save() == controller->getCurrentState()->save();
            },
            -100);
    }
    ~WholeMatchTest() override {
        if (table) {
            table->removeFromParent();
        }
        table = nullptr;
        ServiceLocator::deregisterAds();
        Preferences::destroyInstance();
        manager().resetController();
        manager().getEventDispatcher().clearEvents();
        // The second process leaves the folder alone, since the first one still looks for the
        // result file in it and removes it at its own end. A failed removal does not fail the
        // test.
        if (std::getenv(kResumeFolderVariable) == nullptr) {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        }
    }

    static const engine::thirteen::ThirteenController* thirteen() {
        return dynamic_cast<const engine::thirteen::ThirteenController*>(manager().getController());
    }

    // The table of the layout in the running scene, with the computer playing the user's seat.
    bool open(PointMode pointMode, bool newGame) {
        mode = pointMode;
        table = GameScene::openNode(newGame, pointMode);
        // A layout without seats gives false, which lets the tests skip instead of fail. The table
        // is not yet in the scene at that point.
        if (!table || table->getPlayer(0) == nullptr || table->getUserView() == nullptr) {
            return false;
        }
        // The speed is set before the table enters the scene, because entering starts the match.
        // The user's seat is handed to the computer afterwards, once there is a match to bind.
        table->getControlPanel()->setSpeedMultiplier(ControlPanel::DeveloperSpeed, 0.025f);
        scene->addChild(table.get());
        table->getControlPanel()->setBindingUser(false);
        return true;
    }

    // Steps frames until the deal is over and the continue button is shown. The search thinks in
    // real time, so each frame also lets a millisecond pass.
    bool playToTheContinueButton() {
        // Gives up after 7200 frames, so a match that hangs fails the test instead of blocking the
        // run. The sleeps alone make that at least 7.2 seconds.
        for (int frame = 0; frame < 60 * 120; ++frame) {
            kit.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            if (table->getContinueButton() != nullptr && table->getContinueButton()->isVisible()) {
                return true;
            }
        }
        return false;
    }

    std::filesystem::path folder;
    testing::FakeAds::Record ads;
    PointMode mode = PointMode::Score;
    stage::RefPtr<GameScene> table;
    // Holds the three listeners that fill in the deals, and lives as long as the fixture they
    // write to.
    engine::core::StateListenerList listeners;
    std::vector<Deal> deals;
};

void expectConsistentDeal(const Deal& deal, long long stake, const std::string& what) {
    long long chipChanges = 0;
    float points = 0;
    for (unsigned seat = 0; seat < 4; ++seat) {
        const long long change = deal.chipsAtEnd[seat] - deal.chipsDealt[seat];
        // Each seat's chips must move by the stake times its points, rounded to whole chips: with
        // a stake of 1000, 1.5 points are 1500 chips won and -2 points are 2000 lost.
        EXPECT_EQ(change, std::llround(static_cast<double>(stake) * deal.points[seat])) << what << " seat " << seat;
        chipChanges += change;
        points += deal.points[seat];
    }
    // Compares the sum of the changes with the stake times the sum of the points, so no chips
    // appear or vanish beyond what the points explain. The points themselves need not add up to
    // zero.
    EXPECT_EQ(chipChanges, std::llround(static_cast<double>(stake) * points)) << what;
    // Starts from the figures at the deal and adds one to a single counter: wins for a first
    // place, instant wins for an instant winner, losses for any other ranking. Comparing all three
    // also catches a deal counted twice or in two places.
    std::array<unsigned, 3> counted = deal.statisticsBefore;
    switch (deal.userRanking) {
    case PlayerRanking::First:
    case PlayerRanking::FirstWithFrozen:
        ++counted[0];
        break;
    case PlayerRanking::InstantWinner:
        ++counted[2];
        break;
    default:
        ++counted[1];
        break;
    }
    // A missing ranking would fall into the default branch above and pass for a loss, so it is
    // ruled out separately.
    EXPECT_NE(deal.userRanking, PlayerRanking::None) << what;
    EXPECT_EQ(deal.statisticsAfter, counted) << what;
    EXPECT_TRUE(deal.savedAsPlayed) << what;
}

TEST_F(WholeMatchTest, AMatchInEitherPointModeRunsToTheEndOfTwoDealsWithChipsStatisticsAndSavesInStep) {
    for (const PointMode each : {PointMode::Score, PointMode::Casino}) {
        deals.clear();
        if (!open(each, true)) {
            GTEST_SKIP() << "the table's layout has no seats yet";
        }
        // Read after the table is open and before any deal has ended, and used for both deals of
        // the match.
        const long long stake = getBettingMoneys()[kx::get<data::BettingLevel>()];
        const std::string what = each == PointMode::Casino ? "casino" : "score";
        ASSERT_TRUE(playToTheContinueButton()) << what << ": the first deal never ended";
        EXPECT_EQ(ads.interstitialsShown, 1) << what;
        // The next deal starts only from this press. The button has to hide at once, or the second
        // wait would end on its first frame with the old deal.
        table->onContinueButtonPressed();
        EXPECT_FALSE(table->getContinueButton()->isVisible()) << what;
        ASSERT_TRUE(playToTheContinueButton()) << what << ": the second deal never ended";
        ASSERT_EQ(deals.size(), 2U) << what;
        for (const Deal& deal : deals) {
            expectConsistentDeal(deal, stake, what);
        }
        EXPECT_EQ(ads.interstitialsShown, 2) << what;
        // The table is taken out before the ads record is reset, so the banner it hides on leaving
        // is not counted against the next mode.
        table->removeFromParent();
        table = nullptr;
        ads = {};
    }
}

TEST_F(WholeMatchTest, TheDemonstrationDealRunsInTheRealTableWithItsFixedHandsAndIsNeverSaved) {
    // Set before the table opens, because the choice between a demonstration and a normal deal is
    // made when the match starts.
    kx::set<data::DemoGame>(true);
    if (!open(PointMode::Score, true)) {
        GTEST_SKIP() << "the table's layout has no seats yet";
    }
    // Gives seat 0 back to the user, which open had handed to the computer.
    table->getControlPanel()->setBindingUser(true);
    kit.stepSeconds(8);
    const auto* controller = thirteen();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->getCurrentState(), nullptr);
    // Every seat holds only cards of its fixed hand (some may be played by now).
    for (unsigned seat = 0; seat < 4; ++seat) {
        // Tests that what a seat still holds is part of its fixed hand, so the check holds no
        // matter how many cards have been played in the 8 seconds.
        EXPECT_TRUE(ControlPanel::generateDemoCollections()[seat].contains(controller->getCurrentState()->getCollection(seat)))
            << seat;
    }
    EXPECT_TRUE(table->getUserView() != nullptr && table->getUserView()->isRegistered()) << "the user plays seat 0";
    EXPECT_FALSE(table->getSortButton()->isVisible());
    EXPECT_FALSE(table->getRankingBoard()->isVisible());
    EXPECT_EQ(Preferences::getInstance()->getLastSavedGame(PointMode::Score), nullptr);
}

// The second process of the next test: it reads the save file the first one left and restores.
TEST_F(WholeMatchTest, ResumeInASecondProcess) {
    // In a normal run the variable is not set and there is no file to compare with, so the test
    // has nothing to do on its own.
    if (std::getenv(kResumeFolderVariable) == nullptr) {
        GTEST_SKIP() << "run by AMatchLeftMidDealIsResumedByASecondProcess";
    }
    std::ifstream expected(folder / "expected.txt");
    std::string expectedState, line;
    // Reads in the order the first process wrote: the state as one whole line, then the four chip
    // counts separated by spaces.
    std::getline(expected, expectedState);
    std::array<long long, 4> expectedChips{};
    for (long long& each : expectedChips) {
        expected >> each;
    }
    // Opening without a new game makes the table restore the saved match. The checks follow
    // without a step, before any further move can change the state.
    ASSERT_TRUE(open(PointMode::Casino, false));
    const auto* controller = thirteen();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(controller->getCurrentState(), nullptr);
    EXPECT_EQ(stateText(controller->getCurrentState()->save()), expectedState);
    EXPECT_EQ(chips(), expectedChips);
    // Shows that the checks were reached. The exit code alone cannot tell, since a skipped test
    // also ends with 0.
    std::ofstream(folder / "resumed.txt") << "ok\n";
}

TEST_F(WholeMatchTest, AMatchLeftMidDealIsResumedByASecondProcessInTheSameStateWithTheSameChips) {
    if (!open(PointMode::Casino, true)) {
        GTEST_SKIP() << "the table's layout has no seats yet";
    }
    // Play until a few cards are down, then leave as the app would be closed.
    for (int frame = 0; frame < 60 * 60; ++frame) {
        kit.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const auto* controller = thirteen();
        const State* state = controller != nullptr ? controller->getCurrentState() : nullptr;
        unsigned left = 0;
        for (unsigned seat = 0; state != nullptr && seat < 4; ++seat) {
            // Adds up the cards in all hands. From the 52 dealt, fewer than 44 left means that at
            // least 9 have been played.
            left += state->getCollection(seat).size();
        }
        // Stops only between events: with one still queued, the save file and the controller's
        // state could differ by a move. The deal must also still be running, or there would be
        // nothing to resume.
        if (state != nullptr && !state->isOver() && left < 44 && !manager().getEventDispatcher().getNextEvent()) {
            break;
        }
    }
    const GameData* saved = Preferences::getInstance()->getLastSavedGame(PointMode::Casino);
    ASSERT_NE(saved, nullptr);
    ASSERT_EQ(saved->getThirteenState()->save(), thirteen()->getCurrentState()->save());
    {
        // The stream lives in a block of its own, so the file is closed and fully written before
        // the second process opens it.
        std::ofstream expected(folder / "expected.txt");
        expected << stateText(saved->getThirteenState()->save()) << "\n";
        for (const long long each : chips()) {
            expected << each << " ";
        }
    }
    // Finds the running test program through Linux's /proc, so the child is the same build.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    // The variable is set in front of the command, so only the child sees it and this process
    // still removes the folder at its end. The filter keeps the child to the one resuming test,
    // and its output goes to a log in the folder.
    const std::string command = std::string(kResumeFolderVariable) + "=" + folder.string() + " " + self +
                                " --gtest_filter=WholeMatchTest.ResumeInASecondProcess > " + (folder / "second.log").string() +
                                " 2>&1";
    // The call waits for the child to end, so the result file is there, if it was written at all,
    // when the next line looks for it.
    EXPECT_EQ(std::system(command.c_str()), 0) << "see " << (folder / "second.log").string();
    EXPECT_TRUE(std::filesystem::exists(folder / "resumed.txt"));
}

} // namespace
} // namespace dravlon
