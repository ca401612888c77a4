#pragma once

#include <array>

namespace engine::thirteen::points {

// The amounts of a score match.
struct ScorePoints {
    static constexpr float First = 3;
    static constexpr float Second = 2;
    static constexpr float Third = 1;
    static constexpr float Fourth = 0;
    static constexpr float InstantWinner = 6;
    static constexpr float InstantLoser = 0;

    // By the Two's suit order: spades, clubs, diamonds, hearts.
    static constexpr std::array<float, 4> Twos{1, 2, 3, 4};
    static constexpr float FourOfAKind = 7;
    static constexpr float ThreePairs = 4;
    static constexpr float FourPairs = 11;
    static constexpr float FrozenBase = 6;
};

} // namespace engine::thirteen::points
