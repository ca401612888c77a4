/*
 * Classifies card sets and decides whether one beats another. The set overloads read the mask as
 * one nibble per rank and use bit arithmetic, while the list overloads compare neighbouring cards
 * and so depend on ascending order. isLessThan splits on size: equal sizes need the same kind and
 * a higher top card, and unequal sizes win only through the chops in beatsWithAnotherSize.
 */
#include "engine/thirteen/Checker.h"

#include <bit>
#include <cstdint>

namespace engine::thirteen {

using core::Card;
using core::CardCollection;
using core::CardRank;

namespace {

// These test the counts 0 to 4 that countPerRank leaves in each nibble: bit 0 is set for 1 and 3,
// bit 2 for 4, and NibbleAbove1 catches 2, 3 and 4.
constexpr std::uint64_t NibbleBit0 = 0x1111111111111111;
constexpr std::uint64_t NibbleBit2 = 0x4444444444444444;
constexpr std::uint64_t NibbleAbove1 = 0xEEEEEEEEEEEEEEEE;

// Each nibble of the result holds how many cards of that rank the mask has.
constexpr std::uint64_t countPerRank(std::uint64_t mask) {
    // Counts bits in two-bit fields, then adds the two fields of each nibble. For nibble 1011, 11
    // - 5 = 6, or 0110, whose halves 1 and 2 add up to 3.
    const std::uint64_t pairs = mask - ((mask >> 1) & 0x5555555555555555);
    return (pairs & 0x3333333333333333) + ((pairs >> 2) & 0x3333333333333333);
}

// The mask must not be zero here or in highestRank, as an empty mask has no bit to find. Bit 9,
// for example, gives 9 / 4 = rank 2.
unsigned lowestRank(std::uint64_t mask) { return static_cast<unsigned>(std::countr_zero(mask)) / 4; }
unsigned highestRank(std::uint64_t mask) { return static_cast<unsigned>(63 - std::countl_zero(mask)) / 4; }

bool isOneRank(std::uint64_t mask) {
    return mask != 0 && (mask & ~CardCollection::getRankMask(lowestRank(mask))) == 0;
}

// The ranks held, lowest to highest, form one unbroken run below the Twos.
bool isRunBelowTwos(std::uint64_t mask, unsigned rankCount) {
    const unsigned high = highestRank(mask);
    // Only the span is measured, so callers must first establish that rankCount ranks are held.
    // Ranks 2, 3 and 5 span 5 - 2 + 1 = 4, not 3, and fail.
    return high != CardRank::Two && high - lowestRank(mask) + 1 == rankCount;
}

bool isOneRankOfSize(const Checker::CardList& cards, std::size_t size) {
    // The size test comes first so that front and back are not read on an empty list. In ascending
    // order, equal ranks at both ends mean equal ranks between them.
    return cards.size() == size && cards.front().hasSameRank(cards.back());
}

bool isStepUp(Card lower, Card upper) {
    return upper.getRank().getOrder() == lower.getRank().getOrder() + 1;
}

bool isDoubleSequenceOfSize(CardCollection cards, unsigned size) {
    return cards.size() == size && Checker::isDoubleSequence(cards);
}

// x is the set to beat and y the answer, with sizes already known to differ.
bool beatsWithAnotherSize(CardCollection x, CardCollection y) {
    const unsigned ny = y.size();
    const bool foak = Checker::isFourOfAKind(y);
    const bool doubleSequence = Checker::isDoubleSequence(y);
    if (Checker::isSingle(x) && x.lowest().isTwo()) {
        return foak || doubleSequence;
    }
    if (Checker::isPair(x) && x.lowest().isTwo()) {
        // A pair of Twos needs a double sequence of at least four pairs; three pairs chop only a
        // single Two.
        return foak || (doubleSequence && ny >= 8);
    }
    if (Checker::isFourOfAKind(x)) {
        return doubleSequence && ny == 8;
    }
    // Four of a kind beats three pairs but not the reverse, since the branch above accepts only
    // eight cards.
    if (isDoubleSequenceOfSize(x, 6)) {
        return foak || (doubleSequence && ny == 8);
    }
    // Everything else, including a double sequence of eight cards, can be beaten only by a set of
    // its own size.
    return false;
}

bool beatsWithSameSize(CardCollection x, CardCollection y) {
    const bool higher = y.highest() > x.highest();
    const unsigned n = x.size();
    if (n == 1) {
        return higher;
    }
    // Both sets must be of one rank, so a triple does not beat a three-card sequence however high
    // it is.
    if (n <= 4 && isOneRank(x.getMask()) && isOneRank(y.getMask())) {
        return higher;
    }
    const bool sameRunKind = (Checker::isSequence(x) && Checker::isSequence(y)) ||
                             (Checker::isDoubleSequence(x) && Checker::isDoubleSequence(y));
    return sameRunKind && higher;
}

} // namespace

bool Checker::isSingle(const CardList& cards) { return cards.size() == 1; }
bool Checker::isPair(const CardList& cards) { return isOneRankOfSize(cards, 2); }
bool Checker::isTriple(const CardList& cards) { return isOneRankOfSize(cards, 3); }
bool Checker::isFourOfAKind(const CardList& cards) { return isOneRankOfSize(cards, 4); }

bool Checker::isSequence(const CardList& cards) {
    // The last card is the highest, so checking it alone keeps Twos out of the run.
    if (cards.size() < 3 || cards.back().isTwo()) {
        return false;
    }
    for (std::size_t i = 1; i < cards.size(); ++i) {
        if (!isStepUp(cards[i - 1], cards[i])) {
            return false;
        }
    }
    return true;
}

bool Checker::isDoubleSequence(const CardList& cards) {
    if (cards.size() < 6 || cards.size() % 2 != 0 || cards.back().isTwo()) {
        return false;
    }
    for (std::size_t i = 0; i < cards.size(); i += 2) {
        if (!cards[i].hasSameRank(cards[i + 1])) {
            return false;
        }
        // Compares the second card of the previous pair with the first of this one: at i = 2,
        // cards[1] with cards[2].
        if (i >= 2 && !isStepUp(cards[i - 1], cards[i])) {
            return false;
        }
    }
    return true;
}

bool Checker::isCombination(const CardList& cards) {
    const std::size_t n = cards.size();
    if (n == 1) {
        return true;
    }
    if (n >= 2 && n <= 4 && cards.front().hasSameRank(cards.back())) {
        return true;
    }
    return isSequence(cards) || isDoubleSequence(cards);
}

bool Checker::isSingle(CardCollection cards) { return cards.size() == 1; }
bool Checker::isPair(CardCollection cards) { return cards.size() == 2 && isOneRank(cards.getMask()); }
bool Checker::isTriple(CardCollection cards) { return cards.size() == 3 && isOneRank(cards.getMask()); }
bool Checker::isFourOfAKind(CardCollection cards) { return cards.size() == 4 && isOneRank(cards.getMask()); }

bool Checker::isSequence(CardCollection cards) {
    const std::uint64_t mask = cards.getMask();
    const unsigned n = cards.size();
    // With no rank held twice, n cards mean n ranks, as isRunBelowTwos requires; testing n first
    // also keeps an empty mask away from it.
    return n >= 3 && (countPerRank(mask) & NibbleAbove1) == 0 && isRunBelowTwos(mask, n);
}

bool Checker::isDoubleSequence(CardCollection cards) {
    const std::uint64_t mask = cards.getMask();
    const unsigned n = cards.size();
    if (n < 6 || n % 2 != 0) {
        return false;
    }
    // Every rank held has exactly two cards: no nibble count is odd or four.
    const std::uint64_t counts = countPerRank(mask);
    return (counts & (NibbleBit0 | NibbleBit2)) == 0 && isRunBelowTwos(mask, n / 2);
}

bool Checker::isCombination(CardCollection cards) {
    const unsigned n = cards.size();
    if (n == 1) {
        return true;
    }
    if (n >= 2 && n <= 4 && isOneRank(cards.getMask())) {
        return true;
    }
    return isSequence(cards) || isDoubleSequence(cards);
}

bool Checker::isBomb(CardCollection cards) { return isFourOfAKind(cards) || isDoubleSequence(cards); }

// True for one Two or a pair of them; three or four Twos give false.
bool Checker::isTwos(CardCollection cards) {
    if (cards.isEmpty() || !cards.lowest().isTwo()) {
        return false;
    }
    return cards.size() == 1 || isPair(cards);
}

bool Checker::isLessThan(CardCollection x, CardCollection y) {
    // A pass neither beats nor is beaten, and the helpers below need at least one card on each
    // side.
    if (x.isEmpty() || y.isEmpty()) {
        return false;
    }
    return x.size() == y.size() ? beatsWithSameSize(x, y) : beatsWithAnotherSize(x, y);
}

// This is not the negation of isLessThan: for a single against a triple, both are false.
bool Checker::isGreaterThan(CardCollection a, CardCollection b) { return isLessThan(b, a); }

} // namespace engine::thirteen
