/*
 * Plays the real controller without a display. A small table listens to game events, asks the
 * controller to think for whichever seat is announced, and counts the moves that come back. The
 * test supplies the frame loop, which dispatches queued events and then steps the scheduler. Both
 * belong to a manager shared by the whole process, so the fixture empties the event queue around
 * each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/core/ControllerManager.h"
#include "engine/core/StateListenerList.h"
#include "engine/thirteen/StateEvents.h"
#include "engine/thirteen/ThirteenController.h"
#include "engine/thirteen/command/Play.h"
#include "tests/engine/CardText.h"

namespace engine::thirteen {
namespace {

using std::chrono::milliseconds;
using test::cards;

core::ControllerManager& manager() { return core::ControllerManager::getInstance(); }

// A headless table of four computer seats: each seat thinks when its turn is
// announced, the frame loop dispatches the queue and steps the scheduler.
class ComputerTable {
public:
    // The listeners capture this table, so it must not be copied or moved once built. The opening
    // seat is announced by the start of the round and later seats by the start of their turn, so
    // both lead to think.
    ComputerTable(ThirteenController& controller, milliseconds thinking) : controller_(controller) {
        listeners_.addListener<RoundStartedListener>(
            [this, thinking](unsigned seat, const core::CardCollection&) { think(seat, thinking); }, 0);
        listeners_.addListener<TurnStartedListener>(
            [this, thinking](unsigned seat, bool, const core::CardCollection&, const core::CardCollection&) {
                think(seat, thinking);
            },
            0);
        listeners_.addListener<CardsPlayedListener>(
            [this](unsigned, const core::CardCollection&, const core::CardCollection&, const core::CardCollection&) {
                ++moves;
            },
            0);
        listeners_.addListener<PlayerPassedListener>([this](unsigned, const core::CardCollection&) { ++moves; }, 0);
        listeners_.addListener<GameOverListener>([this] { over = true; }, 0);
    }

    void runFrames(int frames) {
        // Events go first, so that an announced turn can start its search before the timers are
        // stepped. The short sleep leaves time to the search threads; a frame counts as 16
        // milliseconds for the scheduler but takes about one. The loop ends early once the game is
        // over.
        for (int frame = 0; frame < frames && !over; ++frame) {
            manager().getEventDispatcher().dispatchEvents();
            manager().getScheduler().process(milliseconds(16));
            std::this_thread::sleep_for(milliseconds(1));
        }
    }

    bool over = false;
    int moves = 0;

private:
    void think(unsigned seat, milliseconds thinking) {
        // Both time arguments get the same value, which leaves no range between them.
        controller_.think(static_cast<int>(seat), thinking, thinking);
    }

    ThirteenController& controller_;
    core::StateListenerList listeners_;
};

class ComputerTableTest : public ::testing::TestWithParam<PointMode> {
protected:
    void SetUp() override { manager().getEventDispatcher().clearEvents(); }
    void TearDown() override { manager().getEventDispatcher().clearEvents(); }
};

TEST_P(ComputerTableTest, FourSearchingSeatsPlayADealToTheEnd) {
    ThirteenController controller(GetParam());
    // Built before the game starts, so its listeners are in place when the first events are
    // dispatched.
    ComputerTable table(controller, milliseconds(15));
    controller.newGame();
    controller.resume();

    // An upper limit, not a duration: a deal that hangs fails after 20000 frames instead of
    // blocking the run.
    table.runFrames(20000);

    EXPECT_TRUE(table.over);
    EXPECT_TRUE(controller.getCurrentState()->isOver());
}

INSTANTIATE_TEST_SUITE_P(BothModes, ComputerTableTest, ::testing::Values(PointMode::Score, PointMode::Casino));

// An hour-long search: undo cancels it at once and its move never comes;
// destroying the controller while one runs ends it as promptly.
TEST_F(ComputerTableTest, UndoAndDestructionCancelARunningSearch) {
    auto controller = std::make_unique<ThirteenController>(PointMode::Score);
    ComputerTable table(*controller, milliseconds(3600000));
    controller->demoGame({cards("3s 9d"), cards("5c 6c"), cards("7h Jc"), cards("4d 8s")});
    // This play is made by the test, not by a search. It is the one move that the counter may show
    // at the end.
    controller->processCommand(command::Play(cards("3s")));
    controller->resume();
    // One frame delivers the announcement of the next turn, which sets the hour-long search going.
    table.runFrames(1);

    controller->undo();
    // These frames would bring in a move from the cancelled search. The count staying at 1 shows
    // that none arrived.
    table.runFrames(3);
    EXPECT_EQ(table.moves, 1);
    EXPECT_TRUE(controller->getCurrentState()->isNew());

    controller->resume();
    table.runFrames(1);
    // The table still refers to the controller, which is fine as long as no more frames are run.
    // The timer must be gone from the shared scheduler, or it would fire for a controller that no
    // longer exists.
    controller.reset();
    EXPECT_FALSE(manager().getScheduler().isScheduled(ThirteenController::WaitingTimer));
}

} // namespace
} // namespace engine::thirteen
