/*
 * Exercises the computer player from its parts up to a whole deal. Determinization is checked to
 * redeal hidden cards without changing what the mover can know. Single decisions run on real
 * search threads and cover a forced move, no move, no time, a failing search and a cancelled one.
 * The last test joins search, pack and scheduler in one loop, in which a finished search changes
 * the state and so makes room for the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GenericAiPack.h"
#include "engine/core/Scheduler.h"
#include "engine/thirteen/CreateAi.h"
#include "engine/thirteen/Parameter.h"
#include "engine/thirteen/RandomizedNodeCreator.h"
#include "engine/thirteen/State.h"
#include "mcts/parallel/MajorSelection.h"
#include "tests/engine/CardText.h"
#include "tests/engine/thirteen/SeededDeal.h"

namespace engine::thirteen {
namespace {

using test::cards;

std::array<core::CardCollection, 4> handsOf(const State& state) {
    return {state.getCollection(0), state.getCollection(1), state.getCollection(2), state.getCollection(3)};
}

// Legal means equal to one of the moves that the state itself generates, so rule changes in the
// state are followed here without further work.
bool isLegal(const State& state, const Action& move) {
    const std::vector<Action> moves = state.getActions();
    return std::find(moves.begin(), moves.end(), move) != moves.end();
}

class DeterminizationTest : public ::testing::TestWithParam<unsigned> {};

TEST_P(DeterminizationTest, KeepsTheMoversHandAndEverySeatsCount) {
    // The seed also varies the last argument: seed 42 gives 19, and 2024 gives 0.
    const State state = test::dealSeededAfter(GetParam(), PointMode::Score, GetParam() % 23);
    const auto mover = static_cast<unsigned>(state.getNextPlayerIndex());
    const auto before = handsOf(state);

    const auto after = handsOf(RandomizedNodeCreator::determinize(state));

    core::CardCollection all;
    for (unsigned seat = 0; seat < 4; ++seat) {
        EXPECT_EQ(after[seat].size(), before[seat].size()) << "seat " << seat;
        all = all | after[seat];
    }
    EXPECT_EQ(after[mover], before[mover]);
    // With the sizes unchanged, an equal union shows that no card was lost, invented or dealt
    // twice.
    EXPECT_EQ(all, before[0] | before[1] | before[2] | before[3]);
}

INSTANTIATE_TEST_SUITE_P(SeededDeals, DeterminizationTest, ::testing::Values(1U, 7U, 42U, 99U, 2024U));

// The only other cards are the four Twos, an instant-win hand however they
// are dealt.
TEST(DeterminizationTest, EndsWhenEveryDealHoldsAnInstantWin) {
    // Seat 1 holds every hidden card and the last two seats hold none, so there is just one
    // possible deal. A search for a deal without an instant win has to give up instead of trying
    // forever.
    const State state(PointMode::Score, {cards("3s 4s"), cards("2s 2c 2d 2h"), {}, {}}, 0, {});
    const State dealt = RandomizedNodeCreator::determinize(state);
    EXPECT_EQ(dealt.getCollection(1), cards("2s 2c 2d 2h"));
    // The instant-win hand is dealt, but the deal must still be open to play.
    EXPECT_FALSE(dealt.isTerminal());
}

// Starts the search, gives up the processor until it has finished, and then takes the move. A
// search that ends without a move makes value() throw, which fails the test. The player is
// destroyed before the function returns, so a logger may refer to locals of the caller.
Action decide(const State& state, Parameter parameter) {
    auto ai = createAi(parameter);
    ai->computeMove(state);
    while (ai->isComputing()) {
        std::this_thread::yield();
    }
    return ai->getComputedMove().value();
}

TEST(ComputerPlayerTest, SingleLegalMoveIsTheAnswer) {
    // One card and a free lead leave a single legal play.
    const State state(PointMode::Score, {cards("9h"), cards("3c 5d"), cards("4h 6s"), cards("7c Kd")}, 0, {});
    EXPECT_EQ(decide(state, Parameter::forBudget(20)), Action::createPlayAction(cards("9h")));
}

TEST(ComputerPlayerTest, SeatWithoutAnyMoveGetsAPass) {
    // The player to move has no cards, so there is nothing for a search to choose from.
    const State state(PointMode::Score, {core::CardCollection(), cards("3c 5d"), cards("4h 6s"), cards("7c Kd")}, 0, {});
    EXPECT_EQ(decide(state, Parameter::forBudget(5)), Action::createPassAction());
}

TEST(ComputerPlayerTest, BudgetOfZeroStillAnswersALegalMove) {
    const State state = test::dealSeeded(5, PointMode::Casino);
    const Action move = decide(state, Parameter::forBudget(0));
    EXPECT_TRUE(isLegal(state, move));
}

TEST(ComputerPlayerTest, FailingSearchFallsBackToTheFirstLegalMoveAndIsLogged) {
    const State state = test::dealSeeded(6, PointMode::Score);
    std::vector<std::string> logged;
    Parameter parameter = Parameter::forBudget(5);
    parameter.logger = [&logged](const std::string& line) {
        // The exception leaves the logger in the middle of the search. Other lines are still
        // stored, which lets the report of the failure itself arrive.
        if (line.starts_with("tree:")) {
            throw std::runtime_error("logger broke");
        }
        logged.push_back(line);
    };

    // The first generated move is the agreed fallback, so the answer does not depend on how far
    // the search got.
    EXPECT_EQ(decide(state, parameter), state.getActions().front());
    ASSERT_FALSE(logged.empty());
    EXPECT_NE(logged.back().find("logger broke"), std::string::npos);
}

TEST(ComputerPlayerTest, DestroyingAnHourLongSearchStopsIt) {
    // 3600000 milliseconds are one hour. The check is that reset returns promptly: a destructor
    // that waited for the budget would hold up the test run.
    auto ai = createAi(Parameter::forBudget(3600000));
    ai->computeMove(test::dealSeeded(8, PointMode::Score));
    EXPECT_TRUE(ai->isComputing());
    ai.reset();
}

TEST(ComputerPlayerTest, VoteTellsAPassFromAPlayOfHighCardsOnly) {
    // The King of spades lies above the low 32 bits: its hash is a pass's.
    const Action pass = Action::createPassAction();
    const Action king = Action::createPlayAction(cards("Ks"));
    // The vote below tests nothing unless the two hashes collide, so this has to hold first.
    ASSERT_EQ(pass.hash(), king.hash());
    struct Hash {
        std::size_t operator()(const Action& action) const { return action.hash(); }
    };
    const mcts::parallel::MajorSelection<Action, Hash, std::equal_to<Action>> vote;
    // Pass has two votes and the king one. With equal hashes, only the equality functor keeps
    // their votes apart.
    EXPECT_EQ(vote.choose({pass, king, pass}), pass);
}

struct DealCase {
    unsigned seed;
    PointMode mode;
};

void PrintTo(const DealCase& deal, std::ostream* out) {
    *out << "seed " << deal.seed << (deal.mode == PointMode::Score ? " score" : " casino");
}

class ComputerSeatsTest : public ::testing::TestWithParam<DealCase> {};

// Four computer seats through the pack, its polling timer and real search
// threads, the way the controller plays them.
TEST_P(ComputerSeatsTest, PlayACompleteDealWithLegalMovesOnly) {
    core::Scheduler scheduler;
    // Built on the scheduler, which is declared first and so outlives the pack.
    core::GenericAiPack<State> pack(scheduler);
    State state = test::dealSeeded(GetParam().seed, GetParam().mode);
    unsigned illegalMoves = 0;

    while (!state.isTerminal()) {
        // A new search starts only when none is outstanding, so each one sees the state left by
        // the move before it.
        if (pack.getComputationCount() == 0) {
            auto ai = createAi(Parameter::forBudget(2));
            ai->computeMove(state);
            pack.compute(
                std::move(ai),
                [&](const Action& move) {
                    // Has to come before applyAction, since the move is judged against the state
                    // it was computed for.
                    illegalMoves += isLegal(state, move) ? 0 : 1;
                    state.applyAction(move);
                },
                0);
        }
        // Delivery happens inside this call: the pack's timer polls the search and runs the
        // callback on this thread, so the state needs no lock.
        scheduler.process(core::Scheduler::Duration(16));
        std::this_thread::yield();
    }

    EXPECT_EQ(illegalMoves, 0U);
}

INSTANTIATE_TEST_SUITE_P(BothModes, ComputerSeatsTest,
                         ::testing::Values(DealCase{11, PointMode::Score}, DealCase{12, PointMode::Casino}));

} // namespace
} // namespace engine::thirteen
