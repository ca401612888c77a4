/*
 * Drives a ControlPanel against doubles for the views, the deck and the ranking board, and checks
 * when it releases queued events, which view holds seat 0, and what it counts, reports and saves.
 * The fixture owns the doubles: wire() hands them to a fresh panel, install() gives the shared
 * manager a controller, and enter() puts the panel into a running scene. A test then calls
 * update() with a chosen frame length, steps the scene through the kit, or dispatches an event
 * directly to bypass the queue. After start() or restart(), deck.finish() must end the deal
 * animation before play goes on. Dispatcher, scheduler, settings and saved games are shared by the
 * whole process, so the fixture sets or clears them around each test.
 */
#include "Classes/interfaces/game-scene/ControlPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Classes/components/GameData.h"
#include "Classes/components/Preferences.h"
#include "Classes/components/StoredData.h"
#include "Classes/helpers/Money.h"
#include "Classes/services/ServiceLocator.h"
#include "engine/core/ControllerManager.h"
#include "engine/core/Random.h"
#include "engine/thirteen/StateEvents.h"
#include "engine/thirteen/ThirteenController.h"
#include "engine/thirteen/command/Pass.h"
#include "engine/thirteen/command/Play.h"
#include "platform/stage/Log.h"
#include "platform/stage/Random.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/Scene.h"
#include "platform/stage/testkit/StageTestKit.h"
#include "tests/Classes/common/MemoryStore.h"
#include "tests/Classes/interfaces/game-scene/TableDoubles.h"
#include "tests/engine/CardText.h"

namespace dravlon {
namespace {

using engine::core::CardCollection;
using engine::test::cards;
using engine::thirteen::InstantWin;
using engine::thirteen::PlayerRanking;
using engine::thirteen::PointMode;
using engine::thirteen::State;
using engine::thirteen::ThirteenController;
using testing::HeldDeck;
using testing::ShownSeat;
using testing::StubBoard;
using testing::StubRow;

// One manager serves the whole test process, so an event, task or controller left behind by one
// test would be met by the next. The fixture's destructor clears all three.
engine::core::ControllerManager& manager() { return engine::core::ControllerManager::getInstance(); }
engine::core::EventDispatcher& dispatcher() { return manager().getEventDispatcher(); }

// Keeps which event ids the dispatcher handed out, with the frame they went in.
class DispatchRecorder {
public:
    // Holds a reference to the caller's frame counter, so a note carries whatever the counter says
    // at the moment of dispatch; the counter must outlive the recorder. The listeners capture
    // this, so a recorder has to stay where it was built. The ids are those pushEvent() takes,
    // plus 0 for dealt hands and 8 for a restored state. A pass has no listener here and leaves no
    // entry.
    explicit DispatchRecorder(const int& frame) : frame_(frame) {
        using namespace engine::thirteen;
        listeners_.addListener<RoundStartedListener>([this](unsigned, const CardCollection&) { note(1); }, 5);
        listeners_.addListener<TurnStartedListener>(
            [this](unsigned, bool, const CardCollection&, const CardCollection&) { note(2); }, 5);
        listeners_.addListener<CardsPlayedListener>(
            [this](unsigned, const CardCollection&, const CardCollection&, const CardCollection&) { note(3); }, 5);
        listeners_.addListener<PlayerFinishedListener>(
            [this](unsigned, PlayerRanking, InstantWin, const CardCollection&) { note(5); }, 5);
        listeners_.addListener<PointsChangedListener>([this](unsigned, float, float, const State&) { note(6); }, 5);
        listeners_.addListener<GameOverListener>([this] { note(7); }, 5);
        listeners_.addListener<HandsDealtListener>(
            [this](unsigned, const std::array<CardCollection, 4>&) { note(0); }, 5);
        listeners_.addListener<StateRestoredListener>([this](const State&) { note(8); }, 5);
    }
    // Pairs of frame and event id in dispatch order. Comparing the whole vector therefore checks
    // timing, order and the absence of extra events in one go.
    std::vector<std::pair<int, int>> dispatched;

private:
    void note(int id) { dispatched.emplace_back(frame_, id); }
    const int& frame_;
    engine::core::StateListenerList listeners_;
};

// Queues an event without dispatching it, which leaves the choice of frame to the panel. The
// payloads are minimal because the pacing tests compare nothing but ids and frames.
void pushEvent(int id) {
    using namespace engine::thirteen;
    const CardCollection none;
    switch (id) {
    case 1:
        dispatcher().pushEvent(std::make_unique<RoundStartedEvent>(1U, none));
        break;
    case 2:
        dispatcher().pushEvent(std::make_unique<TurnStartedEvent>(1U, false, none, none));
        break;
    case 3:
        dispatcher().pushEvent(std::make_unique<CardsPlayedEvent>(1U, none, cards("3s"), none));
        break;
    case 5:
        dispatcher().pushEvent(std::make_unique<PlayerFinishedEvent>(1U, PlayerRanking::First, InstantWin::None, none));
        break;
    case 6:
        dispatcher().pushEvent(std::make_unique<PointsChangedEvent>(1U, 1.0f, 1.0f, State()));
        break;
    case 7:
        dispatcher().pushEvent(std::make_unique<GameOverEvent>());
        break;
    default:
        // FAIL() returns from this helper alone: the test is marked as failed, but its caller runs
        // on.
        FAIL() << "no such event in these tests: " << id;
    }
}

// Plays the first legal move of the seat to move while `more` holds.
template <typename More>
void playWhile(ThirteenController& controller, More more) {
    // The state is fetched again after every command, since the command moves the match on. The
    // loop also ends when there is no state or the match is over, so a caller waiting for a
    // particular position has to check that it was reached.
    for (const State* state = controller.getCurrentState(); state != nullptr && !state->isOver() && more(*state);
         state = controller.getCurrentState()) {
        const auto moves = state->getLegalMoves(static_cast<unsigned>(state->getNextPlayerIndex()));
        // The assertion guards the front() below, and leaves just this helper when it fails.
        ASSERT_FALSE(moves.empty());
        if (moves.front().isPass()) {
            controller.processCommand(engine::thirteen::command::Pass());
        } else {
            controller.processCommand(engine::thirteen::command::Play(moves.front().getCollection()));
        }
    }
}

class ControlPanelTest : public ::testing::Test {
protected:
    // The members, kit and store among them, are already built when this body writes the settings.
    // Later expectations rest on these values: difficulty 3 appears in the reports as "casino/3",
    // avatar 2 selects AllProfiles[2] for the user, and the 100000 chips of seat 0 must survive
    // the start of a match.
    ControlPanelTest() {
        dispatcher().clearEvents();
        kx::set<data::Difficulty>(3);
        kx::set<data::BettingLevel>(0);
        kx::set<data::Avatar>(2);
        kx::set<data::DemoGame>(false);
        kx::set<data::LuckyStar>(false);
        kx::set<data::CasinoGameInProgress>(false);
        kx::set<data::VipStars>(0);
        kx::set<data::Wins>(0), kx::set<data::Losses>(0), kx::set<data::ChoppedTwos>(0);
        kx::set<data::InstantWins>(0);
        for (unsigned seat = 0; seat < 4; ++seat) {
            kx::set<data::Money>(100000, seat);
        }
        ServiceLocator::registerAnalytics(std::make_unique<testing::MatchAnalytics>(reports));
    }
    // The panel goes first because it holds plain pointers to the views, deck and board owned by
    // the fixture. The analytics service writes into reports, so it is taken out before that
    // vector is destroyed. Dropping the Preferences instance keeps a game saved here from being
    // found by the next test.
    ~ControlPanelTest() override {
        if (panel) {
            panel->removeFromParent();
        }
        panel = nullptr;
        manager().resetController();
        dispatcher().clearEvents();
        manager().getScheduler().flush();
        ServiceLocator::deregisterAnalytics();
        Preferences::destroyInstance();
    }

    // A panel wired to four computer views, the user's view, the deck and four rows.
    ControlPanel& wire(PointMode mode = PointMode::Casino) {
        // Every call builds a new panel and new seat views, so speed multipliers and bindings from
        // an earlier call do not carry over. The deck, rows and board are reused, and their
        // counters and records run on.
        panel = ControlPanel::create(mode);
        for (int seat = 0; seat < 4; ++seat) {
            seats[seat] = std::make_unique<ShownSeat>(seat, mode);
            // The computer views start out shown, so a test can see seat 0 being hidden when the
            // user's view takes it over.
            seats[seat]->shown = true;
            panel->addPlayer(seats[seat].get());
            board.rows[seat] = &rows[seat];
        }
        // The index -1 belongs to no seat; binding is expected to change it to 0.
        user = std::make_unique<ShownSeat>(-1, mode);
        panel->setUser(user.get());
        panel->setDeck(&deck);
        panel->setRankingBoard(&board);
        for (unsigned row = 0; row < 4; ++row) {
            // Reads back through the board the rows stored in the loop above, so that loop has to
            // come first.
            panel->addRankingRow(board.getRow(row));
        }
        return *panel;
    }

    // Ownership passes to the manager. The returned reference is good for as long as the manager
    // keeps this controller, so a test that installs a second one finishes with the first
    // beforehand.
    ThirteenController& install(PointMode mode = PointMode::Casino) {
        auto controller = std::make_unique<ThirteenController>(mode);
        ThirteenController& installed = *controller;
        manager().setController(std::move(controller));
        return installed;
    }

    // Enters the panel into the running scene, as the table's layout does.
    void enter() { kit.runScene(scene.get()), scene->addChild(panel.get()); }

    // Counts the assertion lines logged for one panel function. Matching on "function:" plus the
    // name keeps a search for "bind" from counting "unbind" as well. A longer name that begins the
    // same way would still match.
    unsigned panelAssertions(const std::string& function) const {
        unsigned count = 0;
        for (const auto& line : kit.logLines()) {
            if (line.tag == stage::Log::AssertTag && line.text.find("ControlPanel") != std::string::npos &&
                line.text.find("function:" + function) != std::string::npos) {
                ++count;
            }
        }
        return count;
    }

    // Members are destroyed in reverse order, which puts the panel before the doubles it points
    // to, and the kit after everything built on it. Keep the kit first and the panel last.
    stage::StageTestKit kit;
    MemoryStore store;
    std::vector<std::string> reports;
    stage::RefPtr<stage::Scene> scene{stage::Scene::create()};
    std::array<std::unique_ptr<ShownSeat>, 4> seats;
    std::unique_ptr<ShownSeat> user;
    HeldDeck deck;
    std::array<StubRow, 4> rows;
    StubBoard board;
    stage::RefPtr<ControlPanel> panel;
};

// The panel is neither in a scene nor registered here. update() is called by hand, so the loop
// variable is exactly the number of the frame being run.
TEST_F(ControlPanelTest, PacedEventsWaitFrameExactlyOnSixteenMillisecondFrames) {
    struct Case {
        const char* what;
        std::vector<int> queue;
        float frameSeconds;
        std::vector<std::pair<int, int>> dispatched;  // frame, event id
    };
    // A turn waits 1000 ms: 62 frames of 16 ms make 992 and 63 make 1008, so it leaves in frame
    // 63. A round waits 500 ms, and 32 frames make 512. Behind a play released in frame 0, the
    // turn is armed one frame later: 1 + 63 = 64. At the end of a deal the second 5 is armed in
    // frame 66 and leaves in 129. With 20 ms frames, 50 of them make exactly 1000, and the event
    // leaves in frame 51.
    const Case cases[] = {
        {"a turn armed in frame 0", {2}, 0.016f, {{63, 2}}},
        {"a round waits half as long", {1}, 0.016f, {{32, 1}}},
        {"a turn after a play", {3, 2}, 0.016f, {{0, 3}, {64, 2}}},
        {"a seat goes out", {3, 6, 5, 2}, 0.016f, {{0, 3}, {0, 6}, {64, 5}, {64, 2}}},
        {"the end of a deal", {3, 6, 5, 6, 5, 7}, 0.016f, {{0, 3}, {0, 6}, {64, 5}, {65, 6}, {129, 5}, {130, 7}}},
        {"a countdown landing on 0 waits one more frame", {2}, 0.02f, {{51, 2}}},
    };
    wire();
    // Without a scene nothing else computes the durations, so this must run before the first
    // update().
    panel->updateComputationTime();
    ASSERT_EQ(panel->getWaitingDuration().count(), 1000);
    for (const Case& c : cases) {
        int frame = 0;
        DispatchRecorder recorder(frame);
        for (const int id : c.queue) {
            pushEvent(id);
        }
        // The longest case ends in frame 130, so 140 frames drain every queue and leave room to
        // notice a late extra event.
        for (; frame < 140; ++frame) {
            panel->update(c.frameSeconds);
        }
        EXPECT_EQ(recorder.dispatched, c.dispatched) << c.what;
        EXPECT_FALSE(dispatcher().getNextEvent()) << c.what;
    }
}

// Frames 0 to 39 use up 640 ms of the first turn's wait. The second turn is pushed at frame 40 and
// must wait its own 63 frames, hence 40 + 63 = 103; a countdown that ran on would release it in
// frame 63.
TEST_F(ControlPanelTest, ClearingTheQueueDisarmsTheCountdownsSoTheNextEventWaitsItsWholeTime) {
    wire();
    panel->updateComputationTime();
    int frame = 0;
    DispatchRecorder recorder(frame);
    pushEvent(2);
    for (; frame < 40; ++frame) {
        panel->update(0.016f);
    }
    // No update() runs between clearing and pushing, so the panel cannot notice the change by
    // meeting an empty queue in some frame.
    dispatcher().clearEvents();  // as undo, redo and refresh do
    pushEvent(2);
    for (; frame < 140; ++frame) {
        panel->update(0.016f);
    }
    EXPECT_EQ(recorder.dispatched, (std::vector<std::pair<int, int>>{{103, 2}}));
}

TEST_F(ControlPanelTest, TheSchedulerAdvancesEveryFrameWhetherOrNotAnEventWaits) {
    wire();
    panel->updateComputationTime();
    // The waiting turn needs 1000 ms and stays queued through all seven frames, so the second pass
    // shows scheduled tasks running while an event is held back.
    for (const bool eventWaiting : {false, true}) {
        dispatcher().clearEvents();
        if (eventWaiting) {
            pushEvent(2);
        }
        bool fired = false;
        manager().getScheduler().scheduleOnce("test", [&fired](auto) { fired = true; }, std::chrono::milliseconds(100));
        // Six frames of 16 ms make 96 ms, just short of the task's 100; the seventh makes 112 and
        // fires it.
        for (int frame = 0; frame < 6; ++frame) {
            panel->update(0.016f);
        }
        EXPECT_FALSE(fired) << eventWaiting;
        panel->update(0.016f);
        EXPECT_TRUE(fired) << eventWaiting;
    }
}

// The waiting time is 1000 ms times the product of all multipliers, and the thinking time is that
// result times a factor chosen by difficulty. Both are cut to whole milliseconds.
TEST_F(ControlPanelTest, DurationsFollowTheDifficultyAndTheProductOfTheSpeedMultipliers) {
    struct Case {
        const char* what;
        unsigned difficulty;
        std::vector<std::pair<std::string, float>> multipliers;
        long long waiting;
        long long thinking;
        bool assertion;
    };
    // Difficulty 1 gives 1000 * 0.06125 = 61.25, kept as 61. At difficulty 3 the factor is 0.5, so
    // a multiplier of 0.025 gives 25 and 12.5, kept as 12. Multipliers under different names
    // combine: 0.3 * 0.5 * 1000 = 150, and 75 for thinking. A second value under the same name
    // replaces the first. A difficulty outside 1 to 5 logs an assertion and falls back to a factor
    // of 1.
    const Case cases[] = {
        {"difficulty 1 (0.06125)", 1, {}, 1000, 61, false},
        {"difficulty 2", 2, {}, 1000, 125, false},
        {"difficulty 3", 3, {}, 1000, 500, false},
        {"difficulty 4", 4, {}, 1000, 750, false},
        {"difficulty 5", 5, {}, 1000, 1000, false},
        {"difficulty 0 thinks as long as it waits", 0, {}, 1000, 1000, true},
        {"difficulty 6 thinks as long as it waits", 6, {}, 1000, 1000, true},
        {"fast play", 3, {{"fast_forward", 0.3f}}, 300, 150, false},
        {"developer speed 0", 3, {{"control_panel", 0.025f}}, 25, 12, false},
        {"developer speed 1", 3, {{"control_panel", 0.25f}}, 250, 125, false},
        {"developer speed 2", 3, {{"control_panel", 0.5f}}, 500, 250, false},
        {"developer speed 3 removes the entry", 3, {{"control_panel", 0.5f}, {"control_panel", 1}}, 1000, 500, false},
        {"fast play with a developer speed", 3, {{"fast_forward", 0.3f}, {"control_panel", 0.5f}}, 150, 75, false},
        {"fast play off again", 1, {{"fast_forward", 0.3f}, {"fast_forward", 1}}, 1000, 61, false},
        {"a multiplier of 0 is kept", 3, {{"fast_forward", 0}}, 0, 0, false},
    };
    for (const Case& c : cases) {
        // A fresh panel for each case, as multipliers stay with the panel that received them.
        wire();
        kx::set<data::Difficulty>(c.difficulty);
        // Cleared after wiring, so the assertions counted below come from this case's calls.
        kit.clearLog();
        for (const auto& [name, factor] : c.multipliers) {
            panel->setSpeedMultiplier(name, factor);
        }
        panel->updateComputationTime();
        EXPECT_EQ(panel->getWaitingDuration().count(), c.waiting) << c.what;
        for (const auto& seat : seats) {
            EXPECT_EQ(seat->getWaitingDuration().count(), c.waiting) << c.what;
            EXPECT_EQ(seat->getThinkingDuration().count(), c.thinking) << c.what;
        }
        EXPECT_EQ(user->getWaitingDuration().count(), 0) << c.what << ": the user's view gets none";
        EXPECT_EQ(panelAssertions("updateComputationTime") > 0, c.assertion) << c.what;
        std::set<std::string> expectedNames;
        for (const auto& [name, factor] : c.multipliers) {
            // Mirrors the panel's rule that a multiplier of exactly 1 removes its entry. A 0 is
            // stored like any other value and brings both durations to 0.
            if (factor == 1) {
                expectedNames.erase(name);
            } else {
                expectedNames.insert(name);
            }
        }
        std::set<std::string> names;
        for (const auto& [name, factor] : panel->getSpeedMultipliers()) {
            names.insert(name);
        }
        EXPECT_EQ(names, expectedNames) << c.what;
    }
}

// Statistics follow the ranking carried by the event: each event here passes InstantWin::None,
// even for the two instant rankings. The demonstration flag makes no difference to counting or
// reporting.
TEST_F(ControlPanelTest, TheUsersFinishingCountsItsStatisticsAndReportsTheEnd) {
    struct Case {
        unsigned seat;
        PlayerRanking ranking;
        unsigned wins, losses, instantWins;
    };
    // An instant winner adds to the instant wins and not to the wins, while an instant loser
    // counts as an ordinary loss. Every place from second down is a loss too. The last case has a
    // seat other than 0 and must change nothing.
    const Case cases[] = {
        {0, PlayerRanking::First, 1, 0, 0},         {0, PlayerRanking::FirstWithFrozen, 1, 0, 0},
        {0, PlayerRanking::InstantWinner, 0, 0, 1}, {0, PlayerRanking::InstantLoser, 0, 1, 0},
        {0, PlayerRanking::Second, 0, 1, 0},        {0, PlayerRanking::Fourth, 0, 1, 0},
        {0, PlayerRanking::Frozen, 0, 1, 0},        {2, PlayerRanking::First, 0, 0, 0},
    };
    wire();
    // The panel is not entered in this test, so its listeners are registered by hand; otherwise
    // the dispatched events would not reach it.
    panel->registerEvents();
    for (const Case& c : cases) {
        for (const bool demo : {false, true}) {
            kx::set<data::DemoGame>(demo);
            // Three different starting values, reset for every run, so that a count added to the
            // wrong statistic shows up.
            kx::set<data::Wins>(10), kx::set<data::Losses>(20), kx::set<data::InstantWins>(30);
            reports.clear();
            dispatcher().dispatchEvent(
                engine::thirteen::PlayerFinishedEvent(c.seat, c.ranking, InstantWin::None, CardCollection()));
            const std::string what = "seat " + std::to_string(c.seat) + " ranked " +
                                     std::to_string(static_cast<int>(c.ranking)) + (demo ? " in the demo" : "");
            EXPECT_EQ(kx::get<data::Wins>(), 10 + c.wins) << what;
            EXPECT_EQ(kx::get<data::Losses>(), 20 + c.losses) << what;
            EXPECT_EQ(kx::get<data::InstantWins>(), 30 + c.instantWins) << what;
            // The 3 is the difficulty set by the fixture, followed by the ranking as a number. A
            // seat other than 0 reports nothing.
            const std::vector<std::string> ended =
                c.seat == 0 ? std::vector<std::string>{"end casino/3/" + std::to_string(static_cast<int>(c.ranking))}
                            : std::vector<std::string>{};
            EXPECT_EQ(reports, ended) << what;
        }
    }
}

// A play counts when it is made for seat 0, is a bomb, and beats one or two Twos. A chopped pair
// adds one, not two, so the count goes from 4 to 5.
TEST_F(ControlPanelTest, ABombOnOneOrTwoOfTheUsersBeatenTwosCountsAChoppedTwo) {
    struct Case {
        const char* what;
        unsigned seat;
        const char* beaten;
        const char* played;
        unsigned chopped;
    };
    // The cases that add nothing each break one condition: three Twos are too many, an Ace is not
    // a Two, a single Two is no bomb, and seat 1 is not the user's.
    const Case cases[] = {
        {"four of a kind on a pair of Twos", 0, "2s 2h", "7s 7c 7d 7h", 1},
        {"three pairs in a row on one Two", 0, "2d", "3s 3c 4d 4s 5h 5c", 1},
        {"four pairs in a row on a pair of Twos", 0, "2s 2c", "3s 3c 4d 4s 5h 5c 6s 6d", 1},
        {"four of a kind on three Twos", 0, "2s 2c 2d", "7s 7c 7d 7h", 0},
        {"four of a kind on an Ace", 0, "Ah", "7s 7c 7d 7h", 0},
        {"a Two on a Two is no bomb", 0, "2s", "2h", 0},
        {"another seat's chop", 1, "2s 2h", "7s 7c 7d 7h", 0},
    };
    wire();
    panel->registerEvents();
    for (const Case& c : cases) {
        kx::set<data::ChoppedTwos>(4);
        dispatcher().dispatchEvent(
            engine::thirteen::CardsPlayedEvent(c.seat, cards(c.beaten), cards(c.played), CardCollection()));
        EXPECT_EQ(kx::get<data::ChoppedTwos>(), 4 + c.chopped) << c.what;
    }
}

// Each action runs first with the demonstration flag on and then off, on the same deal. The flag
// is therefore read when the save is due, not when the cards are dealt.
TEST_F(ControlPanelTest, EveryMoveIsSavedExceptInTheDemonstrationDeal) {
    ThirteenController& controller = install();
    wire();
    panel->registerEvents();
    controller.demoGame(ControlPanel::generateDemoCollections());
    // The deal queued its own events; they are dropped so that the panel reacts to nothing but the
    // ones dispatched below.
    dispatcher().clearEvents();
    const engine::thirteen::Hands hands = controller.getCurrentState()->getCollections();
    struct Case {
        const char* what;
        std::function<void()> event;
    };
    const Case cases[] = {
        {"hands dealt", [&] { dispatcher().dispatchEvent(engine::thirteen::HandsDealtEvent(0U, hands)); }},
        {"cards played",
         [&] {
             dispatcher().dispatchEvent(
                 engine::thirteen::CardsPlayedEvent(0U, CardCollection(), cards("3s"), CardCollection()));
         }},
        {"a pass", [&] { dispatcher().dispatchEvent(engine::thirteen::PlayerPassedEvent(0U, CardCollection())); }},
        {"undo", [&] { panel->save(); }},
    };
    for (const Case& c : cases) {
        for (const bool demo : {true, false}) {
            // Both the record held by Preferences and the store behind it are emptied, so whatever
            // is found afterwards was written by this one event.
            Preferences::getInstance()->clearSavedGame(PointMode::Casino);
            store.values.clear();
            kx::set<data::DemoGame>(demo);
            c.event();
            const GameData* saved = Preferences::getInstance()->getLastSavedGame(PointMode::Casino);
            EXPECT_EQ(saved != nullptr, !demo) << c.what << (demo ? " in the demo" : "");
            EXPECT_EQ(store.values.count({DataId::SavedCasinoGame, ""}), demo ? 0U : 1U) << c.what;
            if (saved != nullptr) {
                EXPECT_EQ(saved->getThirteenState()->save(), controller.getCurrentState()->save()) << c.what;
                EXPECT_EQ(saved->getGameMode(), PointMode::Casino);
                for (unsigned seat = 0; seat < 4; ++seat) {
                    ASSERT_NE(saved->getPlayerProfile(seat), nullptr) << seat;
                    EXPECT_EQ(*saved->getPlayerProfile(seat), panel->getPlayerProfile(seat)) << seat;
                }
                EXPECT_TRUE(kx::get<data::CasinoGameInProgress>()) << c.what;
            }
        }
    }
}

TEST_F(ControlPanelTest, ACasinoMatchSavedAtItsEndIsNoLongerInProgress) {
    ThirteenController& controller = install();
    wire();
    controller.newGame();
    playWhile(controller, [](const State&) { return true; });
    ASSERT_TRUE(controller.getCurrentState()->isTerminal());
    // Set by hand so that finding it false afterwards proves that save() cleared it.
    kx::set<data::CasinoGameInProgress>(true);
    panel->save();
    EXPECT_FALSE(kx::get<data::CasinoGameInProgress>());
    ASSERT_NE(Preferences::getInstance()->getLastSavedGame(PointMode::Casino), nullptr);

    // A score match leaves the casino flag alone.
    manager().resetController();
    ThirteenController& score = install(PointMode::Score);
    wire(PointMode::Score);
    score.newGame();
    panel->save();
    // This match is still running, and a casino match in that position would have set the flag.
    // Finding it false shows that the score mode does not write it.
    EXPECT_FALSE(kx::get<data::CasinoGameInProgress>());
    EXPECT_NE(Preferences::getInstance()->getLastSavedGame(PointMode::Score), nullptr);
}

// Replays the panel's random draws beside it, then follows the new match from the choice of
// opponents through the deal to the first released event.
TEST_F(ControlPanelTest, ANewMatchDrawsThreeDistinctOpponentsWithChipsAtTheStakeAndDealsTheState) {
    kx::set<data::BettingLevel>(3);
    const long long stake = getBettingMoneys()[3];
    ThirteenController& controller = install();
    wire();
    enter();
    // The same draws from the same seed: seats 3, 2, 1, each a pool position and the chips.
    stage::Random::seed(77);
    std::vector<unsigned> pool = {0, 1, 2, 3, 4, 5};
    std::array<unsigned, 4> expectedProfile{};
    std::array<long long, 4> expectedMoney{};
    // The order of draws is part of what is checked: seats go from 3 down to 1, and each takes a
    // profile and then its chips from the same generator. Swapping the two draws or the direction
    // would shift every later value. The user's seat 0 draws nothing.
    for (unsigned seat = 3; seat >= 1; --seat) {
        const unsigned drawn = engine::core::uniformInt(stage::Random::engine(), 0, static_cast<unsigned>(pool.size() - 1));
        expectedProfile[seat] = pool[drawn];
        expectedMoney[seat] = generateInitialMoney(stake);
        // Fills the gap with the last entry and shortens the pool, so no profile is drawn twice.
        // Drawing position 1 from {0, 1, 2, 3, 4, 5} takes profile 1 and leaves {0, 5, 2, 3, 4};
        // drawing 1 again would take profile 5. An erase that kept the order would lead to
        // different opponents.
        pool[drawn] = pool.back();
        pool.pop_back();
    }
    // Rewinds the generator, so start() meets the same values as long as it draws the opponents
    // before anything else. Entering the scene came before both seeds and cannot shift them.
    stage::Random::seed(77);
    panel->start();

    std::set<unsigned> opponents;
    for (unsigned seat = 1; seat < 4; ++seat) {
        EXPECT_EQ(panel->getPlayerProfile(seat).getIndex(), expectedProfile[seat]) << seat;
        EXPECT_EQ(kx::get<data::Money>(seat), expectedMoney[seat]) << seat;
        EXPECT_GE(expectedMoney[seat], 30 * stake);
        EXPECT_LE(expectedMoney[seat], 70 * stake);
        opponents.insert(panel->getPlayerProfile(seat).getIndex());
        EXPECT_EQ(*seats[seat]->getProfile(), panel->getPlayerProfile(seat)) << seat;
        EXPECT_EQ(*rows[seat].getProfile(), panel->getPlayerProfile(seat)) << seat;
        EXPECT_EQ(rows[seat].getPlayerIndex(), static_cast<int>(seat));
    }
    EXPECT_EQ(opponents.size(), 3U);
    EXPECT_EQ(kx::get<data::Money>(0U), 100000) << "the user's chips are not touched";
    EXPECT_EQ(panel->getPlayerProfile(0), PlayerProfile(PlayerProfile::AllProfiles[2], ""));
    EXPECT_EQ(*seats[0]->getProfile(), panel->getPlayerProfile(0));
    EXPECT_EQ(rows[0].resets, 1);
    EXPECT_EQ(rows[0].flushes, 1);
    EXPECT_TRUE(board.registered && rows[3].registered);

    // The deal: the state's hands from its first seat, every computer view dealt to.
    ASSERT_EQ(deck.dealt.size(), 1U);
    const State* state = controller.getCurrentState();
    EXPECT_EQ(deck.firstPlayers.front(), state->getNextPlayerIndex());
    for (unsigned seat = 0; seat < 4; ++seat) {
        // Gathers the dealt cards into a collection, so the comparison does not depend on the
        // order in which the deck received them.
        CardCollection dealt;
        for (const auto card : deck.dealt.front()[seat]) {
            dealt.insert(card);
        }
        EXPECT_EQ(dealt, state->getCollection(seat)) << seat;
        EXPECT_EQ(deck.dealt.front()[seat].size(), 13U) << seat;
        EXPECT_TRUE(seats[seat]->isRegistered()) << seat;
    }
    EXPECT_EQ(deck.getPlayers().size(), 4U);
    EXPECT_EQ(reports, (std::vector<std::string>{"start casino/3"}));

    // Nothing is released and the controller stays paused until the deal animation ends.
    int frame = 0;
    DispatchRecorder recorder(frame);
    // The frame counter stays at 0 here because the kit does the stepping, so just the ids in the
    // recorder matter.
    kit.step(30);
    EXPECT_TRUE(recorder.dispatched.empty());
    EXPECT_TRUE(controller.isPaused());
    // Ends the animation: the controller resumes, and the user's view takes seat 0 unless the deal
    // is already decided.
    deck.finish();
    // A deal decided by an instant win leaves seat 0 to the computer at once.
    const bool over = state->isOver();
    EXPECT_FALSE(controller.isPaused());
    EXPECT_EQ(seats[0]->shown, over);
    EXPECT_EQ(seats[0]->isRegistered(), over);
    EXPECT_EQ(user->shown, !over);
    EXPECT_EQ(user->isRegistered(), !over);
    EXPECT_EQ(user->getPlayerIndex(), 0);
    EXPECT_EQ(*user->getProfile(), panel->getPlayerProfile(0));
    kit.step(2);
    ASSERT_FALSE(recorder.dispatched.empty());
    EXPECT_EQ(recorder.dispatched.front().second, 0) << "hands dealt goes first";
    EXPECT_NE(Preferences::getInstance()->getLastSavedGame(PointMode::Casino), nullptr) << "saved at hands dealt";
}

TEST_F(ControlPanelTest, ABrokeComputerSeatBringsThreeFreshOpponentsAtTheNextDeal) {
    install();
    wire();
    enter();
    stage::Random::seed(5);
    panel->start();
    deck.finish();
    // Indexed from 0 for seat 1, so seat 3 is before[2].
    const std::array<PlayerProfile, 3> before = {panel->getPlayerProfile(1), panel->getPlayerProfile(2),
                                                 panel->getPlayerProfile(3)};
    struct Case {
        const char* what;
        long long money;
        bool redrawn;
    };
    const long long stake = getBettingMoneys()[0];
    // The case that keeps its opponents has to run first, because the profiles noted above hold
    // just until the first redraw. Zero chips already count as broke, and one such seat replaces
    // all three opponents together with their chips.
    for (const Case& c : {Case{"chips left", 1000, false}, Case{"no chips", 0, true}, Case{"in debt", -5000, true}}) {
        // Seats 1 and 3 have chips; only a redraw changes them.
        kx::set<data::Money>(7, 1U), kx::set<data::Money>(7, 3U);
        kx::set<data::Money>(c.money, 2U);
        kx::set<data::Money>(0, 0U);  // the user's seat is never redrawn
        panel->restart();
        deck.finish();
        EXPECT_EQ(kx::get<data::Money>(0U), 0) << c.what;
        if (c.redrawn) {
            for (const unsigned seat : {1U, 2U, 3U}) {
                EXPECT_GE(kx::get<data::Money>(seat), 30 * stake) << c.what << " seat " << seat;
                EXPECT_LE(kx::get<data::Money>(seat), 70 * stake) << c.what << " seat " << seat;
            }
            std::set<unsigned> drawn;
            for (unsigned seat = 1; seat < 4; ++seat) {
                drawn.insert(panel->getPlayerProfile(seat).getIndex());
                EXPECT_EQ(*seats[seat]->getProfile(), panel->getPlayerProfile(seat)) << c.what;
            }
            EXPECT_EQ(drawn.size(), 3U) << c.what;
        } else {
            EXPECT_EQ(kx::get<data::Money>(1U), 7) << c.what;
            EXPECT_EQ(kx::get<data::Money>(2U), c.money) << c.what;
            EXPECT_EQ(panel->getPlayerProfile(1), before[0]) << c.what;
            EXPECT_EQ(panel->getPlayerProfile(3), before[2]) << c.what;
        }
    }
}

// One controller plays a match part of the way to build the record, and a second one, which has
// dealt nothing, receives it.
TEST_F(ControlPanelTest, RestoringASavedMatchBindsTheUserAndHandsTheStateToTheController) {
    ThirteenController& first = install(PointMode::Score);
    wire(PointMode::Score);
    first.demoGame(ControlPanel::generateDemoCollections());
    // Stops once seat 0 is down from 13 cards to 9 or fewer, which leaves a match under way with
    // the user still in it.
    playWhile(first, [](const State& state) { return state.getCollection(0).size() > 9; });
    GameData::Profiles profiles;
    for (unsigned seat = 0; seat < 4; ++seat) {
        // Seats 0 to 3 get profiles 5, 4, 3 and 2, all different, so a profile shown at the wrong
        // seat is noticed.
        profiles[seat] = PlayerProfile::AllProfiles[5 - seat];
    }
    const GameData record(profiles, {1, 2, 3, 4}, *first.getCurrentState(), PointMode::Score);

    ThirteenController& controller = install(PointMode::Score);
    wire(PointMode::Score);
    // Entering a scene would switch this on; without one it has to be set, or the user's view
    // would not be bound on loading.
    panel->setBindingUser(true);
    ASSERT_FALSE(record.getThirteenState()->isFinished(0));
    ASSERT_TRUE(panel->load(record));
    EXPECT_EQ(controller.getCurrentState()->save(), record.getThirteenState()->save());
    EXPECT_EQ(controller.getTotalPoints(), (ThirteenController::Totals{1, 2, 3, 4}));
    EXPECT_FALSE(controller.isPaused());
    for (unsigned seat = 1; seat < 4; ++seat) {
        EXPECT_EQ(*seats[seat]->getProfile(), PlayerProfile::AllProfiles[5 - seat]) << seat;
        EXPECT_EQ(*rows[seat].getProfile(), PlayerProfile::AllProfiles[5 - seat]) << seat;
    }
    EXPECT_EQ(user->getPlayerIndex(), 0);
    EXPECT_TRUE(user->shown && user->isRegistered());
    EXPECT_FALSE(seats[0]->shown || seats[0]->isRegistered());
    // getNextEvent() looks at the front without removing it, so both lines see the same event.
    // Loading queues the restored state and leaves its release to a later frame.
    ASSERT_TRUE(dispatcher().getNextEvent());
    EXPECT_EQ(dispatcher().getNextEvent()->getId(), engine::thirteen::StateRestored);
}

TEST_F(ControlPanelTest, RestoringAMatchInWhichTheUserIsOutLeavesSeatZeroToTheComputer) {
    ThirteenController& first = install();
    wire();
    first.newGame();
    playWhile(first, [](const State& state) { return !state.isFinished(0); });
    // The match could also have stopped by being over, so the position is confirmed before a
    // record is made of it.
    ASSERT_TRUE(first.getCurrentState()->isFinished(0));
    GameData::Profiles profiles;
    profiles.fill(PlayerProfile::AllProfiles[1]);
    const GameData record(profiles, {}, *first.getCurrentState(), PointMode::Casino);
    install();
    wire();
    panel->setBindingUser(true);
    ASSERT_TRUE(panel->load(record));
    EXPECT_TRUE(seats[0]->shown && seats[0]->isRegistered());
    EXPECT_FALSE(user->shown || user->isRegistered());
}

// All three calls must fail before touching anything: the controller still has no state and stays
// paused, and no view is registered.
TEST_F(ControlPanelTest, ARecordWithoutStateOrOfAnUnknownModeIsNotRestored) {
    ThirteenController& first = install();
    first.newGame();
    GameData::Profiles profiles;
    profiles.fill(PlayerProfile::AllProfiles[1]);
    // A valid state under a mode value outside the two used elsewhere here, so the mode is the
    // reason for the refusal.
    const GameData unknownMode(profiles, {}, *first.getCurrentState(), static_cast<PointMode>(2));
    ThirteenController& controller = install();
    wire();
    panel->setBindingUser(true);
    EXPECT_FALSE(panel->load(unknownMode));
    EXPECT_FALSE(panel->load(GameData()));
    EXPECT_FALSE(panel->load()) << "nothing saved";
    EXPECT_EQ(controller.getCurrentState(), nullptr);
    EXPECT_TRUE(controller.isPaused());
    EXPECT_FALSE(user->isRegistered());
    EXPECT_FALSE(seats[1]->isRegistered());
}

TEST_F(ControlPanelTest, WhenTheUsersSeatFinishesTheComputerViewTakesItBackOnTheNextFrame) {
    kx::set<data::DemoGame>(true);  // a known deal, without an instant win
    ThirteenController& controller = install();
    wire();
    enter();
    panel->start();
    deck.finish();
    ASSERT_TRUE(user->isRegistered());
    playWhile(controller, [](const State& state) { return !state.isFinished(0); });
    // Playing on has queued the real events of this match. They are dropped so that the single
    // event below is what triggers the change of views.
    dispatcher().clearEvents();
    dispatcher().dispatchEvent(
        engine::thirteen::PlayerFinishedEvent(0U, PlayerRanking::Second, InstantWin::None, CardCollection()));
    EXPECT_TRUE(user->isRegistered()) << "not inside the dispatch";
    // The change is put off until the frame after the dispatch, so one step is enough and also
    // necessary.
    kit.step();
    EXPECT_FALSE(user->isRegistered() || user->shown);
    EXPECT_TRUE(seats[0]->isRegistered() && seats[0]->shown);

    // The next deal binds the user's view again, unless an instant win decided it at once.
    panel->restart();
    deck.finish();
    const bool over = controller.getCurrentState()->isOver();
    EXPECT_EQ(user->isRegistered() && user->shown, !over);
    EXPECT_EQ(seats[0]->isRegistered(), over);
}

// The new controller has not been resumed, so each call logs one assertion, yet the refresh still
// takes place.
TEST_F(ControlPanelTest, BindingWithRefreshOnAPausedControllerIsReportedAndStillRefreshes) {
    ThirteenController& controller = install();
    wire();
    controller.newGame();
    dispatcher().clearEvents();
    int frame = 0;
    DispatchRecorder recorder(frame);
    panel->bind(panel->getBottomPlayer(), true);
    panel->unbind(panel->getBottomPlayer(), true);
    EXPECT_EQ(panelAssertions("bind"), 1U);
    EXPECT_EQ(panelAssertions("unbind"), 1U);
    // No update() runs in this test, so the two restored states (id 8) must have been dispatched
    // directly, without passing through the paced queue.
    EXPECT_EQ(recorder.dispatched, (std::vector<std::pair<int, int>>{{0, 8}, {0, 8}}));
}

TEST_F(ControlPanelTest, TheDemonstrationDealIsTheFixedOneAndIsNeverSaved) {
    kx::set<data::DemoGame>(true);
    ThirteenController& controller = install();
    wire();
    enter();
    panel->start();
    for (unsigned seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(controller.getCurrentState()->getCollection(seat), ControlPanel::generateDemoCollections()[seat]);
    }
    // The loop above compares the deal with the same function that supplies it; spelling out seat
    // 0's thirteen cards pins the actual content.
    EXPECT_EQ(ControlPanel::generateDemoCollections()[0], cards("3s 3c 5c 6h 7c 9c Jh Qs Qd Kh Ac Ah 2h"));
    deck.finish();
    // Gives the dealt-hands event time to go out, which is the point where an ordinary match is
    // saved.
    kit.step(3);
    EXPECT_EQ(Preferences::getInstance()->getLastSavedGame(PointMode::Casino), nullptr);
}

TEST_F(ControlPanelTest, EnteringShowsNothingOfThePanelAndLeavingStopsIt) {
    ThirteenController& controller = install();
    wire();
    enter();
    EXPECT_TRUE(panel->isRegistered());
    EXPECT_TRUE(panel->isBindingUser());
    EXPECT_FALSE(panel->isVisible());
    // Entering also works out the durations, as nothing in this test calls
    // updateComputationTime().
    EXPECT_EQ(seats[1]->getWaitingDuration().count(), 1000);
    EXPECT_EQ(*seats[0]->getProfile(), PlayerProfile(PlayerProfile::AllProfiles[2], ""));
    controller.newGame();
    kit.step();
    EXPECT_TRUE(panel->isVisible()) << "an event waited at the front";
    // The start of the exit transition already stops the release of events, while the panel is
    // still in the scene. Its registration is checked after it has been removed.
    panel->onExitTransitionDidStart();
    // A play needs no countdown once it is at the front, so its own pacing would not explain the
    // silence.
    pushEvent(3);
    int frame = 0;
    DispatchRecorder recorder(frame);
    kit.step(3);
    EXPECT_TRUE(recorder.dispatched.empty()) << "a leaving table releases nothing";
    panel->removeFromParent();
    EXPECT_FALSE(panel->isRegistered());
}

} // namespace
} // namespace dravlon
