#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/StateEvent.h"
#include "engine/thirteen/State.h"

namespace engine::test {

// What a soak run saw, so that a test can check it covered the rules.
struct SoakTally {
    unsigned deals = 0;
    unsigned instantWins = 0;
    unsigned frozenDeals = 0;
    unsigned twoFrozenDeals = 0;
    unsigned compensations = 0;
    unsigned chops = 0;
};

// The first deal of a match from a seed: our own shuffle over
// std::minstd_rand, the holder of the Three of spades leads and must play
// it, instant wins are checked from that seat.
thirteen::State dealFromSeed(thirteen::PointMode mode, std::uint32_t seed, core::StateEventVector& events);

// Checks, as test failures, what must hold of every finished deal: each seat
// finished exactly once, GameOver last, rankings a valid assignment, every
// PointsChanged consistent with the seat's running points, and casino points
// balanced except where two frozen seats leave the Second's point unpaid.
void expectFinishedDeal(const thirteen::State& end, const core::StateEventVector& events);

// Checks, as test failures, what must hold of every finished state: rankings
// a valid assignment and casino points balanced (but for the two-frozen case).
void expectFinishedState(const thirteen::State& end);

// Checks that the hands and the played sets are the 52 cards, each once.
void expectCardsConserved(const thirteen::State& state, core::CardCollection played);

// Plays `count` seeded deals to the end, every seat choosing uniformly among
// its legal moves, and checks the invariants after every step and deal.
SoakTally soakDeals(thirteen::PointMode mode, unsigned count, std::uint32_t firstSeed,
                    const std::function<void(const thirteen::State&)>& afterEachMove = {});

} // namespace engine::test
