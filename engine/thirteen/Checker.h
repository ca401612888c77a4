#pragma once

#include "engine/core/CardCollection.h"
#include "engine/core/StaticVector.h"

namespace engine::thirteen {

// What a set of cards is, and whether one set beats another (chops of Twos
// and bombs included). The list overloads take the cards in ascending order;
// the set overloads work on the mask directly.
class Checker {
public:
    using CardList = StaticVector<core::Card, 13>;

    static bool isSingle(const CardList& cards);
    static bool isPair(const CardList& cards);
    static bool isTriple(const CardList& cards);
    static bool isFourOfAKind(const CardList& cards);
    static bool isSequence(const CardList& cards);
    static bool isDoubleSequence(const CardList& cards);
    static bool isCombination(const CardList& cards);

    static bool isSingle(core::CardCollection cards);
    static bool isPair(core::CardCollection cards);
    static bool isTriple(core::CardCollection cards);
    static bool isFourOfAKind(core::CardCollection cards);
    static bool isSequence(core::CardCollection cards);
    static bool isDoubleSequence(core::CardCollection cards);
    static bool isCombination(core::CardCollection cards);

    static bool isBomb(core::CardCollection cards);
    static bool isTwos(core::CardCollection cards);

    // Whether y beats x (x is the set to beat).
    static bool isLessThan(core::CardCollection x, core::CardCollection y);
    // Whether a beats b.
    static bool isGreaterThan(core::CardCollection a, core::CardCollection b);
};

} // namespace engine::thirteen
