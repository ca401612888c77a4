#pragma once

#include <array>

namespace engine::thirteen::points {

// The amounts of a casino match: costly cards are worth half their score value.
struct CasinoPoints {
    static constexpr float First = 2;
    static constexpr float Second = 1;
    static constexpr float Third = -1;
    static constexpr float Fourth = -2;
    static constexpr float InstantWinner = 3;
    static constexpr float InstantLoser = -1;

    // By the Two's suit order: spades, clubs, diamonds, hearts.
    static constexpr std::array<float, 4> Twos{0.5F, 1, 1.5F, 2};
    static constexpr float FourOfAKind = 3.5F;
    static constexpr float ThreePairs = 2;
    static constexpr float FourPairs = 5.5F;
    static constexpr float FrozenBase = 4;
};

} // namespace engine::thirteen::points
