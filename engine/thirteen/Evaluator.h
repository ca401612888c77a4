/*
 * Prices a set by its size first and its kind second, with the amounts taken from the Points type;
 * a set of another size or kind is worth 0.
 */
#pragma once

#include "engine/core/CardList.h"
#include "engine/thirteen/Checker.h"

namespace engine::thirteen {

// The value of a set that is being beaten: what a chop of it is worth.
template <typename Points>
struct Evaluator {
    static float evaluate(const StaticVector<core::Card, 13>& cards) {
        switch (cards.size()) {
        case 4:
            return Checker::isFourOfAKind(cards) ? Points::FourOfAKind : 0;
        case 2:
            // Cards must come in ascending order: Two is the top rank, so a Two in front means
            // that both are Twos.
            return cards.front().isTwo() ? twoValue(cards[0]) + twoValue(cards[1]) : 0;
        case 1:
            return cards.front().isTwo() ? twoValue(cards[0]) : 0;
        case 6:
            return Checker::isDoubleSequence(cards) ? Points::ThreePairs : 0;
        case 8:
            return Checker::isDoubleSequence(cards) ? Points::FourPairs : 0;
        default:
            return 0;
        }
    }

    static float evaluate(core::CardCollection cards) { return evaluate(getCards<13>(cards)); }

    static float twoValue(core::Card two) { return Points::Twos[two.getSuit().getOrder()]; }
};

} // namespace engine::thirteen
