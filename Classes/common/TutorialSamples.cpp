/*
 * Supplies the sample hands of the tutorial rows and draws them as card sprites. A card is a code
 * of rank * 4 plus suit. Combination samples are fixed; instant-win samples join a combination
 * with random filler up to a full hand, using one shared generator that seed() can make
 * repeatable. The result goes to show(), which places the highlighted cards first and the normal
 * ones after them.
 */
#include "Classes/common/TutorialSamples.h"

#include <array>

#include "Classes/interfaces/game-scene/nodes/CardSprite.h"
#include "engine/core/Card.h"

namespace dravlon {

namespace {

using engine::core::CardCollection;

constexpr unsigned Ranks = 13;
// Spades, clubs and diamonds: the dragon and the filler cards are never hearts.
constexpr unsigned FillerSuits = 3;

const std::array<TutorialSample, TutorialSamples::CardRankTypes>& cardRankSamples() {
    // Indexed by CardRankType, so the order must match the types in the dialog's table: type 3 is
    // the triple 45, 46, 47, all of rank 11.
    static const std::array<TutorialSample, TutorialSamples::CardRankTypes> samples{{
        {{}, {34, 35, 38, 39, 42, 43, 46, 47}},
        {{38, 39, 42, 43, 46, 47}, {1, 5}},
        {{40, 41, 42, 43}, {5, 13, 21, 29}},
        {{45, 46, 47}, {5, 9, 13, 17, 21}},
        {{46, 47}, {1, 5, 9, 13, 17, 21}},
        {{3, 7, 11, 15, 19}, {33, 34, 35}},
    }};
    return samples;
}

// The fixed combinations of the instant-win types 1 to 7.
const std::array<std::vector<unsigned>, TutorialSamples::InstantWinTypes>& instantWinCombinations() {
    // Index 0 stays empty because that type is built in instantWinSample().
    static const std::array<std::vector<unsigned>, TutorialSamples::InstantWinTypes> combinations{{
        {},
        {6, 10, 11, 14, 18, 19, 23, 34, 35, 38, 43, 46},
        {4, 6, 10, 11, 12, 15, 17, 18, 21, 22, 26, 27},
        {4, 6, 12, 15, 17, 18, 26, 27, 34, 35, 45, 46},
        {4, 6, 10, 11, 12, 15, 17, 18, 21, 22},
        {48, 49, 50, 51},
        {0, 1, 2, 3},
        {0, 2, 5, 7, 8, 11},
    }};
    return combinations;
}

std::vector<unsigned> codesOf(CardCollection cards) {
    std::vector<unsigned> codes;
    for (unsigned i = 0; i < cards.size(); ++i) {
        codes.push_back(cards[i].getCode());
    }
    return codes;
}

CardCollection collectionOf(const std::vector<unsigned>& codes) {
    CardCollection cards;
    for (const unsigned code : codes) {
        cards.insert(engine::core::Card(code));
    }
    return cards;
}

} // namespace

TutorialSample TutorialSamples::cardRankSample(CardRankType type) {
    return type < CardRankTypes ? cardRankSamples()[type] : TutorialSample();
}

TutorialSample TutorialSamples::instantWinSample(InstantWinType type) {
    CardCollection combination;
    for (unsigned rank = 0; rank < Ranks; ++rank) {
        // One card of each rank, which stays as the result for type 0 or an unknown type. It is
        // drawn even when replaced below, so a seeded sequence counts these draws too.
        combination.insert(engine::core::Card(rank * 4 + draw(FillerSuits)));
    }
    if (type > 0 && type < InstantWinTypes) {
        combination = collectionOf(instantWinCombinations()[type]);
    }
    CardCollection filler;
    // The quad of twos brings 4 cards, so 9 of 13 are filler; a draw already in the combination is
    // dropped and tried again.
    while (combination.size() + filler.size() < HandSize) {
        const unsigned rank = draw(Ranks);
        const engine::core::Card card(rank * 4 + draw(FillerSuits));
        if (!combination.contains(card)) {
            filler.insert(card);
        }
    }
    return {codesOf(combination), codesOf(filler)};
}

void TutorialSamples::seed(std::uint32_t value) {
    random().seed(value);
}

std::mt19937& TutorialSamples::random() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

unsigned TutorialSamples::draw(unsigned bound) {
    // The limits are inclusive, hence bound - 1: draw(3) gives 0, 1 or 2. bound must be at least
    // 1.
    return std::uniform_int_distribution<unsigned>(0, bound - 1)(random());
}

void TutorialSamples::show(stage::Node* node, const TutorialSample& sample, float step) {
    if (node == nullptr) {
        return;
    }
    node->removeAllChildren();
    float x = 0;
    const auto add = [node, &step, &x](unsigned code, CardState state) {
        CardSprite* card = CardSprite::create();
        if (card == nullptr) {
            return;
        }
        card->setCard(engine::core::Card(code));
        card->setState(state);
        if (step == ThirdOfACard) {
            // Replaces the marker with a real step on the first card; as step is captured by
            // reference, later cards reuse it.
            step = card->getContentSize().width / 3;
        }
        card->setPosition(x, 0);
        node->addChild(card);
        x += step;
    };
    for (const unsigned code : sample.highlighted) {
        add(code, CardState::Highlighted);
    }
    for (const unsigned code : sample.normal) {
        add(code, CardState::Normal);
    }
}

} // namespace dravlon
