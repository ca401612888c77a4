#pragma once

#include <array>
#include <numeric>
#include <random>

#include "engine/core/Card.h"
#include "engine/core/CardCollection.h"
#include "engine/core/Random.h"
#include "engine/thirteen/PointMode.h"
#include "engine/thirteen/State.h"

namespace engine::test {

// The opening of the first deal of a match from a seed: thirteen cards each,
// the holder of the Three of spades to move with it.
inline thirteen::State dealSeeded(unsigned seed, thirteen::PointMode mode) {
    std::array<unsigned, 52> codes{};
    std::iota(codes.begin(), codes.end(), 0U);
    std::mt19937 engine(seed);
    core::shuffle(codes.begin(), codes.end(), engine);
    std::array<core::CardCollection, 4> hands{};
    for (unsigned i = 0; i < codes.size(); ++i) {
        hands[i / 13].insert(core::Card(codes[i]));
    }
    int first = 0;
    for (int seat = 0; seat < 4; ++seat) {
        if (hands[seat].contains(core::Card(0))) {
            first = seat;
        }
    }
    return thirteen::State(mode, hands, first, core::CardCollection(core::Card(0)));
}

// The opening of a seeded deal after `moves` random moves.
inline thirteen::State dealSeededAfter(unsigned seed, thirteen::PointMode mode, unsigned moves) {
    thirteen::State state = dealSeeded(seed, mode);
    for (unsigned i = 0; i < moves && !state.isTerminal(); ++i) {
        state.playRandomMove();
    }
    return state;
}

} // namespace engine::test
