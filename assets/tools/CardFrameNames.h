#pragma once

#include <string>
#include <vector>

namespace assets {

// The names under which the table asks the sprite-frame cache for cards.
// Codes and orders are those of the card model: code = rank order x 4 + suit order,
// rank order 0 is the Three and 12 the Two, suit order 0 spades to 3 hearts.
inline constexpr int kCardFaceStyles = 2;
inline constexpr int kCardBacks = 9;
inline constexpr const char* kCardHighlightFrame = "card-hilight.png";

std::string cardFacePrefix(int style);        // "big-icon-", "classic-icon-"
std::string rankText(int rankOrder);          // "3" ... "10", "J", "Q", "K", "A", "2"
std::string cardFaceFrameName(int style, int code);
std::string cardBackFrameName(int back);

std::vector<std::string> cardFaceFrameNames();  // both styles, all 52 cards
std::vector<std::string> cardBackFrameNames();

}  // namespace assets
