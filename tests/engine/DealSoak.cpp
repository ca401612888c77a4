/*
 * Plays whole seeded deals with random legal moves and checks the engine's rules as it goes.
 * soakDeals gets a fresh state from dealFromSeed, applies one move at a time, checks the cards
 * after each, and passes the final state with its events to expectFinishedDeal, which ends in
 * expectFinishedState. The event list is filled from the deal onwards, so points can be added up
 * again from zero. Failures are reported through GoogleTest, so these functions must run inside a
 * test.
 */
#include "tests/engine/DealSoak.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <random>

#include "engine/core/CardDescription.h"
#include "engine/core/Random.h"
#include "engine/thirteen/Checker.h"
#include "engine/thirteen/StateEvents.h"

namespace engine::test {

using core::CardCollection;
using thirteen::PlayerRanking;
using thirteen::State;

namespace {

constexpr unsigned Seats = State::PlayerCount;
// Turns a deal that would go on for ever into a test failure instead of a hang.
constexpr unsigned MaxMovesPerDeal = 1000;

unsigned countRanking(const State& state, PlayerRanking ranking) {
    unsigned count = 0;
    for (unsigned seat = 0; seat < Seats; ++seat) {
        count += state.getRanking(seat) == ranking ? 1 : 0;
    }
    return count;
}

// A Compensating seat counts as frozen too: one Frozen seat and one Compensating seat give 2.
unsigned countFrozen(const State& state) {
    return countRanking(state, PlayerRanking::Frozen) + countRanking(state, PlayerRanking::Compensating);
}

void expectValidRankings(const State& state) {
    if (countRanking(state, PlayerRanking::InstantWinner) > 0) {
        EXPECT_EQ(countRanking(state, PlayerRanking::InstantWinner), 1u);
        // One winner and three losers fill the four seats, so no other ranking can occur in such a
        // deal.
        EXPECT_EQ(countRanking(state, PlayerRanking::InstantLoser), 3u);
        return;
    }
    const unsigned frozen = countFrozen(state);
    if (frozen == 0) {
        for (const PlayerRanking ranking :
             {PlayerRanking::First, PlayerRanking::Second, PlayerRanking::Third, PlayerRanking::Fourth}) {
            EXPECT_EQ(countRanking(state, ranking), 1u) << "ranking " << static_cast<int>(ranking);
        }
        return;
    }
    // The first out froze `frozen` seats; the others take Second, Third... in turn.
    EXPECT_EQ(countRanking(state, PlayerRanking::FirstWithFrozen), 1u);
    // With a single frozen seat nobody may be Compensating; with two or more, at most one may.
    EXPECT_LE(countRanking(state, PlayerRanking::Compensating), frozen >= 2 ? 1u : 0u);
    const PlayerRanking rest[] = {PlayerRanking::Second, PlayerRanking::Third};
    // The seats that are neither first nor frozen number 3 - frozen. With one frozen seat both
    // Second and Third are expected once, with two only Second, with three neither.
    for (unsigned i = 0; i < 2; ++i) {
        EXPECT_EQ(countRanking(state, rest[i]), i < 3 - frozen ? 1u : 0u) << "ranking " << static_cast<int>(rest[i]);
    }
    EXPECT_EQ(countRanking(state, PlayerRanking::Fourth), 0u);
}

} // namespace

State dealFromSeed(thirteen::PointMode mode, std::uint32_t seed, core::StateEventVector& events) {
    std::array<unsigned, 52> deck{};
    std::iota(deck.begin(), deck.end(), 0u);
    // Seed 0 is mapped to 1, so both give the same deal.
    std::minstd_rand random(seed == 0 ? 1 : seed);
    core::shuffle(deck.begin(), deck.end(), random);
    thirteen::Hands hands{};
    // Cards 0 to 12 of the shuffled deck go to seat 0, 13 to 25 to seat 1, and so on.
    for (unsigned i = 0; i < 52; ++i) {
        hands[i / 13].insert(core::Card(deck[i]));
    }
    // Bit 0 of the mask is card code 0, the Three of spades.
    const CardCollection threeOfSpades(std::uint64_t{1});
    int first = 0;
    // Needs no bound, because the whole deck has been dealt and one hand must hold the card.
    while (!hands[first].contains(threeOfSpades)) {
        ++first;
    }
    State state(mode, hands, first, threeOfSpades);
    // Pushed before the instant win check, so that whatever the check appends comes after the new
    // game event.
    events.push_back(state.newGameEvent());
    state.checkInstantWin(true, first, &events);
    return state;
}

void expectCardsConserved(const State& state, CardCollection played) {
    std::uint64_t seen = played.getMask();
    unsigned total = played.size();
    for (unsigned seat = 0; seat < Seats; ++seat) {
        const CardCollection hand = state.getCollection(seat);
        // Tested before the hand is merged, because the union alone would hide a card that is in
        // two places.
        EXPECT_EQ(seen & hand.getMask(), 0u) << "seat " << seat << " holds a card twice";
        seen |= hand.getMask();
        total += hand.size();
    }
    EXPECT_EQ(seen, CardCollection::AllCards);
    EXPECT_EQ(total, 52u);
}

void expectFinishedDeal(const State& end, const core::StateEventVector& events) {
    // A failed ASSERT only leaves this function, so callers have to look at HasFailure themselves.
    // The second one also guards the call to back() below.
    ASSERT_TRUE(end.isOver());
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back()->getId(), static_cast<int>(thirteen::StateEventId::GameOver));
    std::array<unsigned, Seats> finishedEvents{};
    std::array<float, Seats> points{};
    unsigned gameOvers = 0;
    for (const auto& event : events) {
        if (auto* finished = dynamic_cast<const thirteen::PlayerFinishedEvent*>(event.get())) {
            const auto& [seat, ranking, instantWin, hand] = finished->getArguments();
            ++finishedEvents.at(seat);
            EXPECT_EQ(ranking, end.getRanking(seat));
        } else if (auto* changed = dynamic_cast<const thirteen::PointsChangedEvent*>(event.get())) {
            const auto& [seat, total, change, state] = changed->getArguments();
            // Adds up the changes in event order. Each reported total, and the state carried by
            // the event, must agree with the sum so far. The at() throws on a seat out of range,
            // which makes the plain index below valid.
            points.at(seat) += change;
            EXPECT_FLOAT_EQ(total, points[seat]);
            EXPECT_FLOAT_EQ(state.getPoints(seat), total);
        } else if (event->getId() == static_cast<int>(thirteen::StateEventId::GameOver)) {
            ++gameOvers;
        }
    }
    // Together with the check of the last event, this rules out an earlier GameOver.
    EXPECT_EQ(gameOvers, 1u);
    for (unsigned seat = 0; seat < Seats; ++seat) {
        EXPECT_EQ(finishedEvents[seat], 1u) << "seat " << seat;
        EXPECT_FLOAT_EQ(end.getPoints(seat), points[seat]) << "seat " << seat;
    }
    expectFinishedState(end);
}

void expectFinishedState(const State& end) {
    ASSERT_TRUE(end.isOver());
    float sum = 0;
    for (unsigned seat = 0; seat < Seats; ++seat) {
        sum += end.getPoints(seat);
    }
    expectValidRankings(end);
    if (end.getPointMode() == thirteen::PointMode::Casino) {
        // Two frozen seats: the remaining seat's Second (+1) is paid by nobody.
        const float expected = countFrozen(end) == 2 ? 1.0F : 0.0F;
        // The tolerance absorbs the rounding of the float sum.
        EXPECT_NEAR(sum, expected, 1e-3);
    }
}

SoakTally soakDeals(thirteen::PointMode mode, unsigned count, std::uint32_t firstSeed,
                    const std::function<void(const State&)>& afterEachMove) {
    SoakTally tally;
    // One generator serves the whole run, so the moves of a deal depend on all deals before it. To
    // see a failure again with the same moves, run from the same firstSeed; starting at the
    // failing deal's seed repeats its cards but not its choices.
    std::mt19937 choices(firstSeed);
    for (unsigned deal = 0; deal < count; ++deal) {
        const std::uint32_t seed = firstSeed + deal;
        SCOPED_TRACE("deal seed " + std::to_string(seed));
        core::StateEventVector events;
        State state = dealFromSeed(mode, seed, events);
        CardCollection played;
        unsigned moves = 0;
        // A deal that is over as soon as it is dealt makes no move and goes straight to the final
        // checks.
        for (; !state.isOver() && moves < MaxMovesPerDeal; ++moves) {
            const auto legal = state.getLegalMoves(static_cast<unsigned>(state.getNextPlayerIndex()));
            // Without this exit, size() - 1 below would wrap round to a huge upper bound.
            if (legal.empty()) {
                ADD_FAILURE() << "the seat to move has no move";
                return tally;
            }
            const auto& move = legal[core::uniformInt(choices, 0, static_cast<std::uint32_t>(legal.size() - 1))];
            // The set to beat, its owner and the owner's points are read before applyAction
            // changes the state. A negative index means nobody is winning, so no points are asked
            // for then.
            const CardCollection beaten = state.getWinningCollection();
            const float winnerPoints = state.getWinningPlayerIndex() < 0 ? 0 : state.getPoints(state.getWinningPlayerIndex());
            const int winner = state.getWinningPlayerIndex();
            state.applyAction(move, events);
            played = played | move.getCollection();
            // Counts a bomb that won the round after beating nothing less than another play: the
            // winning set before this move was a bomb, the move started a new round, and its owner
            // gained points. Gains of a seat that has finished are left out.
            if (winner >= 0 && state.isNewRound() && thirteen::Checker::isBomb(beaten) &&
                state.getPoints(winner) > winnerPoints && !state.isFinished(winner)) {
                ++tally.chops;
            }
            expectCardsConserved(state, played);
            if (afterEachMove) {
                afterEachMove(state);
            }
            // Stops at the first failing move, so one fault does not repeat through the rest of
            // the run. The tally then covers only part of the deals.
            if (testing::Test::HasFailure()) {
                return tally;
            }
        }
        if (moves == MaxMovesPerDeal) {
            ADD_FAILURE() << "the deal does not end";
            return tally;
        }
        expectFinishedDeal(state, events);
        ++tally.deals;
        tally.instantWins += state.getInstantWin() != thirteen::InstantWin::None &&
                                     countRanking(state, PlayerRanking::InstantWinner) == 1
                                 ? 1
                                 : 0;
        const unsigned frozen = countFrozen(state);
        // A deal with two frozen seats counts here and in twoFrozenDeals; one with three counts
        // only here.
        tally.frozenDeals += frozen > 0 ? 1 : 0;
        tally.twoFrozenDeals += frozen == 2 ? 1 : 0;
        tally.compensations += countRanking(state, PlayerRanking::Compensating);
        if (testing::Test::HasFailure()) {
            return tally;
        }
    }
    return tally;
}

} // namespace engine::test
