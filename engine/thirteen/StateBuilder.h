#pragma once

#include <cstdint>

#include "engine/thirteen/PointMode.h"
#include "engine/thirteen/State.h"

namespace engine::thirteen {

// Makes the state of a new deal: the shuffle, the hands and who leads.
class StateBuilder {
public:
    explicit StateBuilder(PointMode pointMode) : pointMode_(pointMode) {}

    // The deal just finished: it decides who leads the next one.
    StateBuilder& setLastState(const State& state);
    // Hands that replace the dealt ones (the demonstration deal).
    StateBuilder& setCardCollections(const Hands& hands);

    // A deal needs a seat to move: preset hands must be possible hands (at
    // most 13 cards each, no card twice) and hold the Three of spades, and a
    // last state must be a finished deal.
    bool canBuild() const;

    // A deal shuffled from the system's random device.
    State build() const;
    // The same from a given seed of the minimal standard generator (1..2147483646).
    State build(std::uint32_t seed) const;

private:
    PointMode pointMode_;
    bool hasLastState_ = false;
    State lastState_;
    Hands presetHands_{};
    bool hasPresetHands_ = false;
};

} // namespace engine::thirteen
