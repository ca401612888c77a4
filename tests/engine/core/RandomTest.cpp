/*
 * Checks the engine's own uniformInt and shuffle, by exact values for fixed seeds and by range.
 */
#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <random>
#include <vector>

#include "engine/core/Random.h"

namespace engine::core {
namespace {

// The values below pin our own distribution and shuffle: if they drift,
// every seeded deal drifts with them.
TEST(RandomTest, UniformIntIsPinnedForFixedSeeds) {
    // The two engines differ in output range: minstd_rand gives 1 to 2147483646, mt19937 any
    // 32-bit value. Both paths are pinned.
    std::minstd_rand lcg(1);
    std::vector<std::uint32_t> drawn;
    for (int i = 0; i < 8; ++i) {
        drawn.push_back(uniformInt(lcg, 0, 51));
    }
    EXPECT_EQ(drawn, (std::vector<std::uint32_t>{14, 45, 1, 36, 32, 6, 12, 44}));

    std::mt19937 twister(5489);
    drawn.clear();
    for (int i = 0; i < 8; ++i) {
        drawn.push_back(uniformInt(twister, 10, 13));
    }
    EXPECT_EQ(drawn, (std::vector<std::uint32_t>{10, 12, 12, 11, 10, 13, 11, 11}));
}

// Pins the number and order of draws too, since one draw more or less changes the permutation.
TEST(RandomTest, ShuffleIsPinnedForAFixedSeed) {
    std::array<int, 10> deck{};
    std::iota(deck.begin(), deck.end(), 0);
    std::minstd_rand lcg(42);
    shuffle(deck.begin(), deck.end(), lcg);
    EXPECT_EQ(deck, (std::array<int, 10>{3, 0, 6, 2, 8, 9, 7, 4, 5, 1}));
}

TEST(RandomTest, UniformIntStaysInRangeAndReachesBothEnds) {
    std::minstd_rand lcg(7);
    std::array<int, 5> seen{};
    for (int i = 0; i < 1000; ++i) {
        const auto value = uniformInt(lcg, 3, 7);
        // Fatal, because a value out of range would index outside the array below.
        ASSERT_GE(value, 3u);
        ASSERT_LE(value, 7u);
        ++seen[value - 3];
    }
    for (const int count : seen) {
        EXPECT_GT(count, 0);
    }
    // A range of one value is allowed and returns that value.
    EXPECT_EQ(uniformInt(lcg, 9, 9), 9u);
}

} // namespace
} // namespace engine::core
