#pragma once

#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/CardCollection.h"

namespace engine::test {

// Reads a set written as the game prints it ("3♠ 10♥ A♣"); the suits may
// also be given as the letters s, c, d, h ("3s 10h Ac").
inline core::Card cardFromText(std::string_view text) {
    static constexpr std::string_view ranks[] = {"3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A", "2"};
    static constexpr std::string_view suitSymbols[] = {"♠", "♣", "♦", "♥"};
    static constexpr std::string_view suitLetters[] = {"s", "c", "d", "h"};
    for (unsigned rank = 0; rank < 13; ++rank) {
        if (!text.starts_with(ranks[rank])) {
            continue;
        }
        const std::string_view suit = text.substr(ranks[rank].size());
        for (unsigned s = 0; s < 4; ++s) {
            if (suit == suitSymbols[s] || suit == suitLetters[s]) {
                return core::Card(rank * 4 + s);
            }
        }
    }
    throw std::invalid_argument("not a card: " + std::string(text));
}

inline core::CardCollection cards(std::string_view text) {
    core::CardCollection set;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) {
        set.insert(cardFromText(word));
    }
    return set;
}

} // namespace engine::test
