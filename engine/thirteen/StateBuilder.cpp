/*
 * Builds the opening State of a deal from a shuffled deck, optional preset hands and an optional
 * finished deal. The setters only store their input and return the builder for chaining. build
 * does not consult canBuild, so a caller who sets hands or a last state has to ask it first.
 */
#include "engine/thirteen/StateBuilder.h"

#include <array>
#include <numeric>
#include <random>

#include "engine/core/Random.h"

namespace engine::thirteen {

using core::CardCollection;

namespace {

const CardCollection ThreeOfSpades(std::uint64_t{1});

bool arePossibleHands(const Hands& hands) {
    std::uint64_t seen = 0;
    for (const CardCollection hand : hands) {
        // seen gathers the cards of the earlier hands, so a shared bit means two seats hold the
        // same card. Hands shorter than 13 pass.
        if (hand.size() > 13 || (hand.getMask() & ~CardCollection::AllCards) != 0 || (seen & hand.getMask()) != 0) {
            return false;
        }
        seen |= hand.getMask();
    }
    return (seen & ThreeOfSpades.getMask()) != 0;
}

} // namespace

StateBuilder& StateBuilder::setLastState(const State& state) {
    lastState_ = state;
    hasLastState_ = true;
    return *this;
}

StateBuilder& StateBuilder::setCardCollections(const Hands& hands) {
    presetHands_ = hands;
    hasPresetHands_ = true;
    return *this;
}

bool StateBuilder::canBuild() const {
    if (hasPresetHands_ && !arePossibleHands(presetHands_)) {
        return false;
    }
    return !hasLastState_ || (lastState_.isOver() && (lastState_.getFirstPlayerIndex() != -1 ||
                                                      !lastState_.getNextRequiredCollection().isEmpty()));
}

State StateBuilder::build() const { return build(core::getSystemSeed()); }

State StateBuilder::build(std::uint32_t seed) const {
    std::array<unsigned, 52> deck{};
    std::iota(deck.begin(), deck.end(), 0u);
    std::minstd_rand random(seed);
    core::shuffle(deck.begin(), deck.end(), random);
    Hands hands{};
    for (unsigned i = 0; i < deck.size(); ++i) {
        // Integer division deals blocks of 13: deck positions 0 to 12 go to seat 0, 13 to 25 to
        // seat 1, 39 to 51 to seat 3.
        hands[i / 13].insert(core::Card(deck[i]));
    }
    if (hasPresetHands_) {
        hands = presetHands_;
    }
    CardCollection required = ThreeOfSpades;
    int first = -1;
    if (hasLastState_) {
        required = lastState_.getNextRequiredCollection();
        first = lastState_.getFirstPlayerIndex();
    }
    // A seat holding all the required cards leads, overriding the leader taken from the last deal.
    // With nothing required, that leader stands.
    if (!required.isEmpty()) {
        for (int seat = State::PlayerCount - 1; seat >= 0; --seat) {
            if (hands[seat].contains(required)) {
                first = seat;
            }
        }
    }
    // Never a deal without a seat to move, whatever the caller checked.
    if (first < 0) {
        first = 0;
    }
    return State(pointMode_, hands, first, required);
}

} // namespace engine::thirteen
