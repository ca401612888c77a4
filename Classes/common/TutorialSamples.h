#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/CardCollection.h"

namespace stage {
class Node;
}

namespace dravlon {

// Numbers the sample hands of the tutorial's card-combination rows: 0 four sequential pairs,
// 1 three sequential pairs, 2 four of a kind, 3 triple, 4 pair, 5 straight.
using CardRankType = unsigned;
// Numbers the sample hands of the instant-win rows: 0 dragon, 1 same colour, 2 six sequential
// pairs, 3 six pairs, 4 five sequential pairs, 5 four Twos, 6 four Threes, 7 three sequential
// pairs with the Three of spades.
using InstantWinType = unsigned;

// The sample hands of the rules tutorial: the cards that make the combination, shown
// highlighted, and the other cards of the hand, shown normal after them.
struct TutorialSample {
    std::vector<unsigned> highlighted;
    std::vector<unsigned> normal;
};

class TutorialSamples {
public:
    static constexpr unsigned CardRankTypes = 6;
    static constexpr unsigned InstantWinTypes = 8;
    static constexpr unsigned HandSize = 13;
    static constexpr float InstantWinCardStep = 17;

    // The fixed hand of a card-combination row.
    static TutorialSample cardRankSample(CardRankType type);
    // A hand of 13 different cards holding the instant win: the dragon is drawn anew, the other
    // combinations are fixed, and the rest of the hand is drawn from spades, clubs and diamonds.
    static TutorialSample instantWinSample(InstantWinType type);
    // Pins the draws of the instant-win hands; until then they start from a random seed.
    static void seed(std::uint32_t value);

    // Replaces the children of `node` with the sample's card pictures, card i at (i x step, 0);
    // the step `ThirdOfACard` is a third of the first card's width.
    static constexpr float ThirdOfACard = 0;
    static void show(stage::Node* node, const TutorialSample& sample, float step);

    TutorialSamples() = delete;

private:
    static std::mt19937& random();
    static unsigned draw(unsigned bound);
};

} // namespace dravlon
