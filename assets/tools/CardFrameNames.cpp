/*
 * Forms the sprite-frame names of the cards from a style and a card code, or from a back number.
 * The generator names its pictures through these functions and requiredByCode lists its frames
 * through them, so a change of the scheme reaches both at once.
 */
#include "assets/tools/CardFrameNames.h"

#include "engine/core/Card.h"
#include "engine/core/CardDescription.h"

#include <array>

namespace assets {

std::string cardFacePrefix(int style) {
    static const std::array<std::string, kCardFaceStyles> prefixes{"big-icon-", "classic-icon-"};
    // A style other than 0 or 1, a negative one included, makes at() throw std::out_of_range.
    return prefixes.at(static_cast<std::size_t>(style));
}

// The card model's own rank text, as the table's card sprite uses it.
std::string rankText(int rankOrder) {
    return engine::getDescription(engine::core::CardRank(static_cast<unsigned>(rankOrder)));
}

std::string cardFaceFrameName(int style, int code) {
    engine::core::Card card(static_cast<unsigned>(code));
    // The suit number runs against the suit order: spades, order 0, become 4 and hearts, order 3,
    // become 1. Code 0 in style 0 is thus "big-icon-3-4.png", and code 51 in style 1 is
    // "classic-icon-2-1.png".
    return cardFacePrefix(style) + engine::getDescription(card.getRank()) + "-" +
           std::to_string(4 - card.getSuit().getOrder()) + ".png";
}

std::string cardBackFrameName(int back) { return "card-back-" + std::to_string(back) + ".png"; }

std::vector<std::string> cardFaceFrameNames() {
    std::vector<std::string> names;
    for (int style = 0; style < kCardFaceStyles; ++style) {
        for (int code = 0; code < 52; ++code) {
            names.push_back(cardFaceFrameName(style, code));
        }
    }
    return names;
}

std::vector<std::string> cardBackFrameNames() {
    std::vector<std::string> names;
    for (int back = 0; back < kCardBacks; ++back) {
        names.push_back(cardBackFrameName(back));
    }
    return names;
}

}  // namespace assets
