/*
 * Turns ranks, suits, cards and card sets into short display text. A set's text is built from its
 * cards' texts, and a card's from its rank followed by its suit. The text tables are indexed by
 * natural position, not by playing order.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/CardCollection.h"

namespace engine {

template <typename Order>
std::string getDescription(core::BasicCardRank<Order> rank) {
    static constexpr std::array<std::string_view, 13> texts{"A", "2", "3", "4", "5", "6", "7",
                                                            "8", "9", "10", "J", "Q", "K"};
    // With RankOrder, playing order 0 maps back to index 2 and prints as "3".
    return std::string(texts.at(rank.getIndex()));
}

template <typename Order>
std::string getDescription(core::BasicCardSuit<Order> suit) {
    static constexpr std::array<std::string_view, 4> texts{"♠", "♣", "♦", "♥"};
    return std::string(texts.at(suit.getIndex()));
}

template <typename RankOrderT, typename SuitOrderT>
std::string getDescription(core::BasicCard<RankOrderT, SuitOrderT> card) {
    return getDescription(card.getRank()) + getDescription(card.getSuit());
}

template <typename RankOrderT, typename SuitOrderT>
std::string getDescription(core::BasicCardCollection<RankOrderT, SuitOrderT> cards) {
    if (cards.isEmpty()) {
        return "empty";
    }
    std::string text;
    // Clearing the lowest set bit each round visits cards in ascending code order: mask 0b101
    // yields codes 0 and 2.
    for (auto rest = cards.getMask(); rest != 0; rest &= rest - 1) {
        if (!text.empty()) {
            text += ' ';
        }
        text += getDescription(core::BasicCard<RankOrderT, SuitOrderT>(std::countr_zero(rest)));
    }
    return text;
}

} // namespace engine
