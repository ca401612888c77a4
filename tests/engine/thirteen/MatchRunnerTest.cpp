/*
 * Plays whole matches without a screen to test the controller under conditions close to a running
 * table. Listeners turn announced turns into user moves or computer searches, and a frame loop
 * dispatches events, steps the scheduler and does at most one further thing for each counted
 * frame. Random disturbances in mid-deal must leave the match able to go on. When a deal ends, its
 * totals are checked against those kept from the deal before.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <random>
#include <thread>

#include "engine/core/ControllerManager.h"
#include "engine/core/Random.h"
#include "engine/thirteen/ThirteenController.h"
#include "engine/thirteen/command/Play.h"
#include "tests/engine/DealSoak.h"

namespace engine::thirteen {
namespace {

using std::chrono::milliseconds;

core::ControllerManager& manager() { return core::ControllerManager::getInstance(); }

// Computer seats answer a random legal move, chosen from the state itself so
// that a run repeats.
ThirteenController::ComputerPlayerFactory randomLegalMove() {
    return [](core::ControllerProtocol::Duration) {
        return std::make_unique<core::GenericAi<State>>([](const State& state, const std::atomic<bool>&) {
            const auto moves = state.getActions();
            const auto hands = state.getCollections();
            // Each shift binds before the exclusive or, so the four hands are mixed at different
            // offsets and then cut to 32 bits. Setting the lowest bit keeps the seed from being
            // zero. The generator is local to the call, so searches share no random state.
            std::minstd_rand random(static_cast<std::uint32_t>(hands[0].getMask() ^ hands[1].getMask() >> 7 ^
                                                               hands[2].getMask() >> 13 ^ hands[3].getMask() >> 19) |
                                    1u);
            // The upper bound is itself a possible result, hence the size less one. The list must
            // not be empty, or the subtraction would wrap around.
            return moves[core::uniformInt(random, 0, static_cast<std::uint32_t>(moves.size() - 1))];
        });
    };
}

// A headless table: seat 0 is the user, who plays from the frame loop; the
// other seats think when their turn is announced. The frame loop dispatches
// the queue and steps the scheduler by 16 ms, and now and then pauses and
// resumes, undoes and redoes, or saves and reloads the deal in a new
// controller as the app does on a restart.
class MatchRunner {
public:
    MatchRunner(PointMode mode, std::uint32_t seed) : mode_(mode), random_(seed) {
        // The listeners belong to the runner, not to a controller, so they stay in place when the
        // controller is replaced. Rounds and turns both count as an announcement.
        table_.addListener<RoundStartedListener>([this](unsigned seat, const core::CardCollection&) { announce(seat); }, 0);
        table_.addListener<TurnStartedListener>(
            [this](unsigned seat, bool, const core::CardCollection&, const core::CardCollection&) { announce(seat); }, 0);
        table_.addListener<CardsPlayedListener>([this](unsigned seat, const core::CardCollection&,
                                                       const core::CardCollection&, const core::CardCollection&) {
            expectAnnounced(seat);
        }, 0);
        table_.addListener<PlayerPassedListener>(
            [this](unsigned seat, const core::CardCollection&) { expectAnnounced(seat); }, 0);
        table_.addListener<GameOverListener>([this] { onGameOver(); }, 0);
        replaceController();
        controller_->newGame();
        controller_->resume();
    }

    ~MatchRunner() {
        // The dispatcher outlives the runner, so events still queued here would reach the
        // listeners of the next match.
        manager().getEventDispatcher().clearEvents();
        controller_.reset();
    }

    // Frames in which a computer seat's search is still running do not
    // count: the loop then gives the worker a millisecond, as a real frame
    // would give it sixteen.
    unsigned play(unsigned deals, unsigned maxFrames) {
        unsigned waits = 0;
        // The loop has no step of its own, because only frames that get past the waiting check are
        // counted. A failed expectation ends the match at once.
        for (unsigned frame = 0; frame < maxFrames && finishedDeals_ < deals && !testing::Test::HasFailure();) {
            manager().getEventDispatcher().dispatchEvents();
            manager().getScheduler().process(milliseconds(16));
            // The waits are added up over the whole call. After 100000 of them frames count again,
            // so a search that never ends still runs into maxFrames.
            if (isComputerThinking() && ++waits < 100000) {
                std::this_thread::sleep_for(milliseconds(1));
                continue;
            }
            ++frame;
            if (dealOver_) {
                dealOver_ = false;
                // The next deal starts here, not inside the game-over listener, so the dispatch
                // that reported the end has finished. Resuming afterwards lets the first turn be
                // announced.
                controller_->pause();
                controller_->continueGame();
                controller_->resume();
            } else if (userTurn_) {
                userTurn_ = false;
                playUserMove();
            } else {
                disturb();
            }
        }
        return finishedDeals_;
    }

private:
    bool isComputerThinking() const {
        const State* state = controller_->getCurrentState();
        // True while the announced computer seat is still to move and nothing else is pending. A
        // scheduled timer means that the search is done and logical time must run on; a queued
        // event has to be dispatched first.
        return announced_ && *announced_ != 0 && state != nullptr && !state->isOver() &&
               state->getNextPlayerIndex() == static_cast<int>(*announced_) &&
               !manager().getScheduler().isScheduled(ThirteenController::WaitingTimer) &&
               manager().getEventDispatcher().getNextEvent() == nullptr;
    }

    void replaceController() {
        controller_ = std::make_unique<ThirteenController>(mode_, randomLegalMove());
        announced_.reset();
    }

    void announce(unsigned seat) {
        announced_ = seat;
        if (seat == 0) {
            userTurn_ = true;
        } else {
            // Leaves a delay of 32 - 1 = 31 ms once the move is delivered, which two frames of 16
            // ms cover.
            controller_->think(static_cast<int>(seat), milliseconds(1), milliseconds(32));
        }
    }

    void expectAnnounced(unsigned seat) {
        // Nothing is compared while no announcement is known, as after a reload or an undo.
        if (announced_) {
            EXPECT_EQ(seat, *announced_) << "a move by a seat whose turn was not announced";
        }
    }

    void playUserMove() {
        const State* state = controller_->getCurrentState();
        // The flag only says that the turn was announced; the state decides whether seat 0 may
        // still move.
        if (state == nullptr || state->isOver() || state->getNextPlayerIndex() != 0) {
            return;
        }
        const auto moves = state->getLegalMoves(0);
        const Action move = moves[core::uniformInt(random_, 0, static_cast<std::uint32_t>(moves.size() - 1))];
        // Checks that the legal moves and verify agree. A failure leaves only this function, and
        // the frame loop then stops by itself.
        ASSERT_TRUE(controller_->verify(move.getCollection()));
        controller_->processCommand(command::Play(move.getCollection()));
    }

    // Once in a while: what the table and the developer panel do mid-deal.
    void disturb() {
        const State* state = controller_->getCurrentState();
        if (state == nullptr || state->isOver()) {
            return;
        }
        // Only the values 0, 1 and 2 do something, so most frames pass undisturbed.
        switch (core::uniformInt(random_, 0, 40)) {
        case 0:
            controller_->pause();
            controller_->resume();
            break;
        case 1:
            if (controller_->canUndo()) {
                controller_->pause();
                // Undo followed by redo returns to the same position but empties the queue, so the
                // old announcement is forgotten and resuming has to announce the turn again.
                controller_->undo();
                controller_->redo();
                controller_->refresh();
                announced_.reset();
                controller_->resume();
            }
            break;
        case 2: {
            const auto map = state->save();
            // A copy, because the controller it comes from is destroyed before the totals are
            // handed to its successor.
            const ThirteenController::Totals totals = controller_->getTotalPoints();
            State loaded;
            ASSERT_TRUE(loaded.load(map));
            manager().getEventDispatcher().clearEvents();
            // From here on state points into the destroyed controller. The check below therefore
            // asks the new one, and its saved form must equal the map it was loaded from.
            replaceController();
            controller_->loadGame(loaded, totals);
            EXPECT_EQ(controller_->getCurrentState()->save(), map);
            controller_->resume();
            break;
        }
        default:
            break;
        }
    }

    void onGameOver() {
        const State& state = *controller_->getCurrentState();
        test::expectFinishedState(state);
        for (unsigned seat = 0; seat < State::PlayerCount; ++seat) {
            // At this point totals_ still holds the sums before this deal. In Score mode the
            // deal's points come on top; in Casino mode the totals stay at zero.
            const float expected = mode_ == PointMode::Score ? totals_[seat] + state.getPoints(seat) : 0.0F;
            EXPECT_FLOAT_EQ(controller_->getTotalPoints()[seat], expected) << "seat " << seat;
        }
        totals_ = controller_->getTotalPoints();
        ++finishedDeals_;
        dealOver_ = true;
        announced_.reset();
    }

    PointMode mode_;
    std::minstd_rand random_;
    // Declared before the controller, so it is destroyed after it.
    core::StateListenerList table_;
    std::unique_ptr<ThirteenController> controller_;
    // Empty when no turn has been announced since the last deal, reload or undo.
    std::optional<unsigned> announced_;
    bool userTurn_ = false;
    bool dealOver_ = false;
    unsigned finishedDeals_ = 0;
    ThirteenController::Totals totals_{};
};

TEST(MatchRunnerTest, SeveralDealsOfEachPointModeThroughTheController) {
    for (const PointMode mode : {PointMode::Score, PointMode::Casino}) {
        SCOPED_TRACE(static_cast<int>(mode));
        MatchRunner runner(mode, 2026);
        // If the frames run out first, play returns fewer than four deals and the test fails
        // instead of hanging.
        EXPECT_EQ(runner.play(4, 20000), 4u);
    }
}

} // namespace
} // namespace engine::thirteen
