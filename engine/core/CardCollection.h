#pragma once

#include <bit>
#include <cstdint>

#include "engine/core/Card.h"

namespace engine::core {

namespace detail {

// A set of cards as one 64-bit mask: bit n is set when the card of code n
// belongs to the set; bits 52..63 stay 0.
class CardCollectionBase {
public:
    static constexpr std::uint64_t AllCards = (std::uint64_t{1} << 52) - 1;
    static constexpr std::uint64_t BlackCards = 0x3333333333333;
    static constexpr std::uint64_t RedCards = 0xCCCCCCCCCCCCC;

    constexpr CardCollectionBase() = default;
    constexpr explicit CardCollectionBase(std::uint64_t mask) : mask_(mask) {}

    static constexpr std::uint64_t getRankMask(unsigned rankOrder) { return std::uint64_t{0xF} << (4 * rankOrder); }

    constexpr std::uint64_t getMask() const { return mask_; }
    constexpr bool isEmpty() const { return mask_ == 0; }
    constexpr unsigned size() const { return static_cast<unsigned>(std::popcount(mask_)); }
    // Bit s of the nibble is set when the suit of order s is held at that rank.
    constexpr unsigned getNibble(unsigned rankOrder) const {
        return static_cast<unsigned>((mask_ >> (4 * rankOrder)) & 0xF);
    }

    friend constexpr bool operator==(CardCollectionBase, CardCollectionBase) = default;

protected:
    std::uint64_t mask_ = 0;
};

} // namespace detail

template <typename RankOrderT, typename SuitOrderT>
class BasicCardCollection : public detail::CardCollectionBase {
public:
    using CardType = BasicCard<RankOrderT, SuitOrderT>;

    constexpr BasicCardCollection() = default;
    constexpr explicit BasicCardCollection(std::uint64_t mask) : CardCollectionBase(mask) {}
    constexpr explicit BasicCardCollection(CardType card) : CardCollectionBase(card.getMask()) {}

    template <typename... Cards>
    constexpr BasicCardCollection& insert(Cards... cards) {
        ((mask_ |= cards.getMask()), ...);
        return *this;
    }

    constexpr BasicCardCollection& remove(BasicCardCollection cards) {
        mask_ &= ~cards.mask_;
        return *this;
    }

    constexpr bool contains(CardType card) const { return (mask_ & card.getMask()) != 0; }
    constexpr bool contains(BasicCardCollection cards) const { return (cards.mask_ & ~mask_) == 0; }

    constexpr CardType lowest() const { return CardType(mask_ == 0 ? 0 : std::countr_zero(mask_)); }
    constexpr CardType highest() const { return CardType(mask_ == 0 ? 0 : 63 - std::countl_zero(mask_)); }

    // The card with the i-th lowest code, for i up to 12 and below the size;
    // any other index gives the lowest card.
    constexpr CardType operator[](unsigned i) const {
        if (i > 12 || i >= size()) {
            return lowest();
        }
        std::uint64_t rest = mask_;
        for (; i > 0; --i) {
            rest &= rest - 1;
        }
        return CardType(std::countr_zero(rest));
    }

    constexpr BasicCardCollection getRankCards(unsigned rankOrder) const {
        return BasicCardCollection(mask_ & getRankMask(rankOrder));
    }

    friend constexpr BasicCardCollection operator|(BasicCardCollection a, BasicCardCollection b) {
        return BasicCardCollection(a.mask_ | b.mask_);
    }
    friend constexpr BasicCardCollection operator&(BasicCardCollection a, BasicCardCollection b) {
        return BasicCardCollection(a.mask_ & b.mask_);
    }
    friend constexpr BasicCardCollection operator-(BasicCardCollection a, BasicCardCollection b) {
        return BasicCardCollection(a.mask_ & ~b.mask_);
    }
    friend constexpr bool operator==(BasicCardCollection, BasicCardCollection) = default;
};

using CardCollection = BasicCardCollection<RankOrder, SuitOrder>;

} // namespace engine::core
