/*
 * Drives the controller through small fixed deals and checks both the state it reaches and the
 * events it queues. Commands change the state at once, while their events wait in the dispatcher
 * until a test takes them as text. The dispatcher and the scheduler are shared by the whole
 * process, so the fixture empties the queue around each test. Computer moves take two steps: a
 * search delivers its move to the "waiting" timer, then logical time fed to the scheduler lets
 * that timer play it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/core/ControllerManager.h"
#include "engine/thirteen/ThirteenController.h"
#include "engine/thirteen/command/Pass.h"
#include "engine/thirteen/command/Play.h"
#include "tests/engine/CardText.h"
#include "tests/engine/EventText.h"

namespace engine::thirteen {
namespace {

using core::CardCollection;
using std::chrono::milliseconds;
using test::cards;
using testing::ElementsAre;

core::ControllerManager& manager() { return core::ControllerManager::getInstance(); }
core::EventDispatcher& dispatcher() { return manager().getEventDispatcher(); }
core::Scheduler& scheduler() { return manager().getScheduler(); }

Hands handsOf(const char* a, const char* b, const char* c, const char* d) {
    return {cards(a), cards(b), cards(c), cards(d)};
}

// A computer player that answers the first legal move at once.
ThirteenController::ComputerPlayerFactory firstLegalMove(std::atomic<int>* searches = nullptr) {
    // The search duration is ignored, so a test sets the timing purely through the numbers it
    // gives to think. The counter is atomic because the search may run on another thread than the
    // test that reads it.
    return [searches](core::ControllerProtocol::Duration) {
        return std::make_unique<core::GenericAi<State>>([searches](const State& state, const std::atomic<bool>&) {
            if (searches != nullptr) {
                ++*searches;
            }
            return state.getActions().front();
        });
    };
}

class ControllerTest : public testing::Test {
protected:
    // Events left by an earlier test would otherwise appear at the head of this test's list.
    void SetUp() override { dispatcher().clearEvents(); }
    void TearDown() override { dispatcher().clearEvents(); }

    // Dispatches the queued events one by one, describing each.
    static std::vector<std::string> takeEvents() {
        std::vector<std::string> lines;
        while (dispatcher().getNextEvent()) {
            // The text is made before the dispatch, because the event leaves the queue with it.
            // Events that listeners add meanwhile are picked up too, as the loop asks for the next
            // event again each time.
            lines.push_back(test::describe(*dispatcher().getNextEvent()));
            bool first = true;
            // The predicate answers true once and false from then on, so a call dispatches a
            // single event.
            dispatcher().dispatchEvents([&first](const core::detail::StateEventBase&) { return std::exchange(first, false); });
        }
        return lines;
    }

    // Steps the scheduler without advancing logical time until the computer
    // move has been delivered to the "waiting" timer.
    static bool awaitDelivery() {
        // Real time passes here in sleeps of 1 ms, at most 5000 of them, while the scheduler is
        // stepped by zero. A timer delay measured after this call therefore starts from its full
        // length. If the search never delivers, the result is false and the caller's assertion
        // ends the test.
        for (int i = 0; i < 5000 && !scheduler().isScheduled(ThirteenController::WaitingTimer); ++i) {
            std::this_thread::sleep_for(milliseconds(1));
            scheduler().process(milliseconds(0));
        }
        return scheduler().isScheduled(ThirteenController::WaitingTimer);
    }
};

TEST_F(ControllerTest, ANewControllerIsPausedUntilResumed) {
    ThirteenController controller(PointMode::Score);
    // Seat 2 holds the Three of spades, which is why it is the seat named in both events.
    controller.demoGame(handsOf("4♣ 5♦", "6♥", "7♠ 3♠", "8♦"));
    EXPECT_THAT(takeEvents(), ElementsAre("HandsDealt 2"));
    controller.resume();
    EXPECT_THAT(takeEvents(), ElementsAre("RoundStarted 2"));
    EXPECT_FALSE(controller.canUndo());
}

TEST_F(ControllerTest, APassThatReturnsTheTurnToTheWinnerStartsARound) {
    ThirteenController controller(PointMode::Score);
    controller.demoGame(handsOf("3♠ 9♦", "5♣ 6♣", "7♥ J♣", "4♦ 8♠"));
    controller.resume();
    controller.processCommand(command::Play(cards("3♠")));
    controller.processCommand(command::Play(cards("6♣")));
    // Seat 2 now holds the winning card. Seats 3, 0 and 1 pass in turn, and the third pass brings
    // the turn back to seat 2, so a RoundStarted for seat 2 takes the place of another
    // TurnStarted.
    controller.processCommand(command::Play(cards("J♣")));
    controller.processCommand(command::Pass());
    controller.processCommand(command::Pass());
    controller.processCommand(command::Pass());
    EXPECT_THAT(takeEvents(), ElementsAre("HandsDealt 0", "RoundStarted 0", "CardsPlayed 0: 3♠", "TurnStarted 1 against 3♠",
                                          "CardsPlayed 1: 6♣ over 3♠", "TurnStarted 2 against 6♣",
                                          "CardsPlayed 2: J♣ over 6♣", "TurnStarted 3 against J♣", "PlayerPassed 3",
                                          "TurnStarted 0 against J♣", "PlayerPassed 0", "TurnStarted 1 against J♣",
                                          "PlayerPassed 1", "RoundStarted 2"));
}

TEST_F(ControllerTest, RefusedCommandsChangeNothing) {
    ThirteenController controller(PointMode::Score);
    // Before the first deal there is no state, and commands must not create one.
    controller.processCommand(command::Pass());
    controller.processCommand(command::Play(cards("3♠")));
    EXPECT_EQ(controller.getCurrentState(), nullptr);
    controller.demoGame(handsOf("4♣ 5♦", "6♥", "7♠", "8♦"));
    EXPECT_EQ(controller.getCurrentState(), nullptr) << "no seat holds the Three of spades";
    controller.demoGame(handsOf("4♣ 3♠", "6♥", "7♠", "8♦"));
    // Takes the events of the deal away, so that whatever is found below can only come from the
    // refused calls.
    takeEvents();
    controller.processCommand(command::Pass());
    controller.continueGame();
    EXPECT_TRUE(takeEvents().empty()) << "a pass on a free lead, a next deal before this one ends";
    EXPECT_FALSE(controller.canProcessCommand(command::Pass()));
}

TEST_F(ControllerTest, VerifyAcceptsWhatMayBePlayedNow) {
    ThirteenController controller(PointMode::Score);
    EXPECT_FALSE(controller.verify(cards("3♠")));
    controller.demoGame(handsOf("3♠ 4♣ 5♦ 9♦", "6♣ 7♥", "8♥ J♣", "10♦ K♠"));
    // An empty collection stands for a pass. It is refused on the lead and accepted below, once
    // the 3♠ lies on the table.
    EXPECT_FALSE(controller.verify(CardCollection())) << "nothing to pass on";
    EXPECT_TRUE(controller.verify(cards("3♠ 4♣ 5♦")));
    EXPECT_FALSE(controller.verify(cards("4♣ 5♦ 6♣"))) << "without the Three of spades";
    EXPECT_FALSE(controller.verify(cards("5♠ 7♥")));
    controller.processCommand(command::Play(cards("3♠")));
    EXPECT_TRUE(controller.verify(CardCollection()));
    controller.processCommand(command::Play(cards("7♥")));
    // The check is made for the seat to move. After seat 0's 3♠ and seat 1's 7♥ that is seat 2,
    // which holds the 8♥.
    EXPECT_TRUE(controller.verify(cards("8♥")));
    EXPECT_FALSE(controller.verify(cards("6♣"))) << "lower than the single to beat";
}

TEST_F(ControllerTest, AScoreMatchAddsTheDealToTheTotalsBeforeTheTableHearsGameOver) {
    for (const PointMode mode : {PointMode::Score, PointMode::Casino}) {
        ThirteenController controller(mode);
        controller.demoGame(handsOf("3♠ 9♦", "5♣", "6♥ J♣", "4♦ 2♠"));
        core::StateListenerList table;
        ThirteenController::Totals heard{};
        // Reads the totals from inside the listener, so a controller that added the points only
        // after announcing the end would be caught.
        table.addListener<GameOverListener>([&] { heard = controller.getTotalPoints(); }, 0);
        // Seat 1 runs out of cards first with the 5♣, seat 0 next with the 9♦ and seat 2 last with
        // the J♣. That ends the deal with seat 3 still holding both its cards.
        for (const char* move : {"3♠", "5♣", "6♥", "", "9♦", "J♣"}) {
            controller.processCommand(command::Play(cards(move)));
        }
        // The listener runs during this dispatch; until then heard keeps its zeros.
        takeEvents();
        const auto expected =
            mode == PointMode::Score ? ThirteenController::Totals{2, 3, 2, -1} : ThirteenController::Totals{};
        EXPECT_EQ(heard, expected);
        EXPECT_EQ(controller.getTotalPoints(), expected);
    }
}

TEST_F(ControllerTest, UndoAndRedoMoveThroughTheHistoryAndClearTheQueue) {
    ThirteenController controller(PointMode::Score);
    controller.demoGame(handsOf("3♠ 9♦", "5♣ 6♣", "7♥ J♣", "4♦ 8♠"));
    EXPECT_FALSE(controller.canUndo());
    controller.processCommand(command::Play(cards("3♠")));
    EXPECT_TRUE(controller.canUndo());
    controller.undo();
    // The play had queued its events, and undo removes them, so the table never hears of a move
    // that was taken back.
    EXPECT_FALSE(dispatcher().getNextEvent());
    EXPECT_TRUE(controller.canRedo());
    EXPECT_TRUE(controller.getCurrentState()->isNew());
    controller.redo();
    EXPECT_EQ(controller.getCurrentState()->getLastCollection(), cards("3♠"));
    controller.undo();
    controller.processCommand(command::Play(cards("3♠ 9♦")));
    EXPECT_FALSE(controller.canRedo());
}

TEST_F(ControllerTest, RefreshDiscardsTheQueueAndRestoresTheViewAtOnce) {
    ThirteenController controller(PointMode::Score);
    controller.demoGame(handsOf("3♠ 9♦", "5♣ 6♣", "7♥ J♣", "4♦ 8♠"));
    core::StateListenerList table;
    int restored = 0;
    // Counts a call only when the restored state is a new one, as it must be before the first
    // move.
    table.addListener<StateRestoredListener>([&](const State& state) { restored += state.isNew() ? 1 : 0; }, 0);
    controller.refresh();
    // No dispatch was asked for, so the restored view must have been sent directly. The HandsDealt
    // event still waiting from the deal is thrown away.
    EXPECT_EQ(restored, 1);
    EXPECT_FALSE(dispatcher().getNextEvent());
}

TEST_F(ControllerTest, AComputerMoveIsPlayedAfterTheWaitingTimeLessTheSearch) {
    ThirteenController controller(PointMode::Score, firstLegalMove());
    controller.demoGame(handsOf("3♠ 9♦", "5♣ 6♣", "7♥ J♣", "4♦ 8♠"));
    controller.resume();
    takeEvents();
    // The delay is the second duration less the first, 3000 - 1000 = 2000 ms. After 1999 ms the
    // state is still new, and one more millisecond plays the move.
    controller.think(0, milliseconds(1000), milliseconds(3000));
    ASSERT_TRUE(awaitDelivery());
    scheduler().process(milliseconds(1999));
    EXPECT_TRUE(controller.getCurrentState()->isNew());
    scheduler().process(milliseconds(1));
    EXPECT_EQ(controller.getCurrentState()->getLastCollection(), cards("3♠"));
    EXPECT_THAT(takeEvents(), ElementsAre("CardsPlayed 0: 3♠", "TurnStarted 1 against 3♠"));

    // With the longer duration first the move is played at the next step.
    controller.think(1, milliseconds(3000), milliseconds(1000));
    ASSERT_TRUE(awaitDelivery());
    scheduler().process(milliseconds(0));
    EXPECT_EQ(controller.getCurrentState()->getLastPlayerIndex(), 1);
}

TEST_F(ControllerTest, AStepAnnouncesOneTurnOfAPausedMatch) {
    ThirteenController controller(PointMode::Score, firstLegalMove());
    controller.demoGame(handsOf("3♠ 9♦", "5♣ 6♣", "7♥ J♣", "4♦ 8♠"));
    takeEvents();
    EXPECT_TRUE(controller.canStep());
    controller.step();
    EXPECT_FALSE(controller.canStep()) << "until the stepped move comes";
    EXPECT_THAT(takeEvents(), ElementsAre("RoundStarted 0"));
    controller.think(0, milliseconds(1), milliseconds(1));
    ASSERT_TRUE(awaitDelivery());
    // Stepping is possible again as soon as the move reaches the timer, before it has been played.
    EXPECT_TRUE(controller.canStep());
    scheduler().process(milliseconds(0));
    // Still paused: the move is played and no next turn is announced.
    EXPECT_THAT(takeEvents(), ElementsAre("CardsPlayed 0: 3♠"));
    controller.pause();
    EXPECT_TRUE(controller.isPaused());
}

TEST_F(ControllerTest, TheGamesComputerPlayerSearchesALegalMove) {
    ThirteenController controller(PointMode::Casino);
    controller.demoGame(handsOf("3♠ 3♣ 9♦ K♥", "5♣ 6♣ 8♠", "7♥ J♣ Q♦", "4♦ 8♦ 10♠"));
    // The legal moves have to be taken before the move is played, because afterwards the state
    // describes the next seat's turn.
    const auto legal = controller.getCurrentState()->getLegalMoves(0);
    // No factory was given, so the game's own computer player searches. Equal durations leave no
    // delay.
    controller.think(0, milliseconds(20), milliseconds(20));
    ASSERT_TRUE(awaitDelivery());
    scheduler().process(milliseconds(0));
    const Action played = Action::createPlayAction(controller.getCurrentState()->getLastCollection());
    EXPECT_NE(std::find(legal.begin(), legal.end(), played), legal.end());
}

TEST_F(ControllerTest, AComputerMoveIsDroppedWhenTheStateChangedMeanwhile) {
    std::atomic<int> searches = 0;
    ThirteenController controller(PointMode::Score, firstLegalMove(&searches));
    controller.demoGame(handsOf("3♠ 9♦", "5♣ 6♣", "7♥ J♣", "4♦ 8♠"));
    controller.think(1, milliseconds(10), milliseconds(10));
    EXPECT_EQ(searches, 0) << "seat 1 is not to move";

    controller.processCommand(command::Play(cards("3♠")));
    // Leaves a delay of 500 - 10 = 490 ms between delivery and play, which gives undo room to
    // change the state in between.
    controller.think(1, milliseconds(10), milliseconds(500));
    ASSERT_TRUE(awaitDelivery());
    controller.undo();
    // Goes well past the 490 ms, so a timer that had survived the undo would have fired by now.
    scheduler().process(milliseconds(1000));
    EXPECT_TRUE(controller.getCurrentState()->isNew()) << "the move for seat 1 was not played on seat 0's turn";
    EXPECT_FALSE(scheduler().isScheduled(ThirteenController::WaitingTimer));
}

} // namespace
} // namespace engine::thirteen
