/*
 * Compares the move generator with a slow but simple oracle on 3000 random hands. The oracle tries
 * each non-empty subset of a hand and keeps those the checker calls a combination. The generator's
 * all mode must give exactly that list without repeats, and the optimized mode may lead only with
 * moves from it or with the four Twos.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <random>
#include <vector>

#include "engine/core/CardDescription.h"
#include "engine/core/Random.h"
#include "engine/thirteen/Checker.h"
#include "engine/thirteen/Generator.h"

namespace engine::thirteen {
namespace {

using core::CardCollection;

constexpr std::uint64_t FourTwos = CardCollection::getRankMask(core::CardRank::Two);

CardCollection randomHand(std::mt19937& random) {
    std::array<unsigned, 52> deck{};
    std::iota(deck.begin(), deck.end(), 0u);
    core::shuffle(deck.begin(), deck.end(), random);
    const unsigned size = core::uniformInt(random, 1, 10);
    CardCollection hand;
    // Taking the front of a shuffled deck gives distinct cards. The size limit of ten keeps the
    // oracle to at most 2^10 - 1 = 1023 subsets for a hand.
    for (unsigned i = 0; i < size; ++i) {
        hand.insert(core::Card(deck[i]));
    }
    return hand;
}

// Every subset of the hand that is a combination, but the four Twos.
std::vector<std::uint64_t> everyCombination(CardCollection hand) {
    std::vector<std::uint64_t> found;
    const auto list = getCards<13>(hand);
    const unsigned n = static_cast<unsigned>(list.size());
    // The bits of pick choose the cards: with three cards it runs from 1 to 7, and 5 (binary 101)
    // takes the first and the third. Starting at 1 leaves out the empty set.
    for (unsigned pick = 1; pick < (1u << n); ++pick) {
        CardCollection subset;
        for (unsigned i = 0; i < n; ++i) {
            if (pick & (1u << i)) {
                subset.insert(list[i]);
            }
        }
        if (Checker::isCombination(subset) && subset.getMask() != FourTwos) {
            found.push_back(subset.getMask());
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

template <typename Tag>
std::vector<std::uint64_t> freeLeads(CardCollection hand, Tag tag) {
    std::vector<std::uint64_t> moves;
    Generator(hand).findLegalMoves([&](const CardCollection& set) { moves.push_back(set.getMask()); }, tag);
    return moves;
}

TEST(GeneratorOracleTest, AllModeLeadsAreEveryCombinationOnceAndContainTheOptimizedLeads) {
    // The fixed seed brings the same hands back on each run, so a failure can be repeated.
    std::mt19937 random(20260101);
    for (int round = 0; round < 3000; ++round) {
        const CardCollection hand = randomHand(random);
        SCOPED_TRACE(getDescription(hand));

        std::vector<std::uint64_t> all = freeLeads(hand, find_all_tag());
        // The generator reports in its own order. Sorting puts equal moves side by side for the
        // duplicate check, matches the oracle's order, and is what the binary search below relies
        // on.
        std::sort(all.begin(), all.end());
        ASSERT_EQ(std::adjacent_find(all.begin(), all.end()), all.end()) << "duplicate move";
        ASSERT_EQ(all, everyCombination(hand));

        // The optimized lead may play the four Twos, which the all mode leaves out.
        for (const std::uint64_t move : freeLeads(hand, find_optimized_tag())) {
            ASSERT_TRUE(move == FourTwos || std::binary_search(all.begin(), all.end(), move))
                << getDescription(CardCollection(move));
        }
    }
}

} // namespace
} // namespace engine::thirteen
