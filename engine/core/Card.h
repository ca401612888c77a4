/*
 * Packs a playing card into a small integer code from which its order, its bit in a card set, its
 * rank and its suit all follow by arithmetic. The base class holds the code and what needs nothing
 * else; the template adds the conversion between the code and the rank and suit types of a chosen
 * ordering.
 */
#pragma once

#include <cstdint>

#include "engine/core/CardRank.h"
#include "engine/core/CardSuit.h"

namespace engine::core {

namespace detail {

// A card's code: rank order x 4 + suit order, 0..51. Comparing codes
// compares rank first and suit second.
class CardBase {
public:
    static constexpr unsigned SuitCount = 4;
    static constexpr unsigned CardCount = 52;

    constexpr CardBase() = default;
    // The code is narrowed without a range check, so callers must pass 0..51.
    constexpr explicit CardBase(unsigned code) : code_(static_cast<std::uint8_t>(code)) {}

    constexpr unsigned getCode() const { return code_; }
    constexpr std::uint64_t getMask() const { return std::uint64_t{1} << code_; }
    // Codes of one rank differ only in their two low bits: 20 ^ 23 = 3 is the same rank, 23 ^ 24 =
    // 15 is not.
    constexpr bool hasSameRank(CardBase other) const { return (code_ ^ other.code_) < SuitCount; }

    friend constexpr bool operator==(CardBase, CardBase) = default;
    friend constexpr auto operator<=>(CardBase, CardBase) = default;

private:
    std::uint8_t code_ = 0;
};

} // namespace detail

template <typename RankOrderT, typename SuitOrderT>
class BasicCard : public detail::CardBase {
public:
    using Rank = BasicCardRank<RankOrderT>;
    using Suit = BasicCardSuit<SuitOrderT>;

    constexpr BasicCard() = default;
    constexpr explicit BasicCard(unsigned code) : CardBase(code) {}
    // Rank order 5 and suit order 2 give 22; getRank and getSuit undo it with 22 / 4 = 5 and 22 %
    // 4 = 2.
    constexpr BasicCard(Rank rank, Suit suit) : CardBase(rank.getOrder() * SuitCount + suit.getOrder()) {}

    constexpr Rank getRank() const { return Rank(getCode() / SuitCount); }
    constexpr Suit getSuit() const { return Suit(getCode() % SuitCount); }
    constexpr bool isTwo() const { return getRank().getOrder() == Rank::Two; }
};

using Card = BasicCard<RankOrder, SuitOrder>;

} // namespace engine::core
