/*
 * Wraps a suit's playing order in a small comparable value type, with the Order parameter
 * converting to and from the natural index.
 */
#pragma once

#include "engine/core/CardOrder.h"

namespace engine::core {

// The suit part of a card, held as its playing order (spades 0 ... hearts 3).
template <typename Order>
class BasicCardSuit {
public:
    static constexpr unsigned Spades = 0;
    static constexpr unsigned Clubs = 1;
    static constexpr unsigned Diamonds = 2;
    static constexpr unsigned Hearts = 3;

    constexpr BasicCardSuit() = default;
    constexpr explicit BasicCardSuit(unsigned order) : order_(order) {}

    // SuitOrder maps each index to itself, so index 2 gives order 2, diamonds. Another Order may
    // not, so callers must not mix the two numbers.
    static constexpr BasicCardSuit fromIndex(unsigned index) {
        return BasicCardSuit(Order::convertToOrder(index));
    }

    constexpr unsigned getOrder() const { return order_; }
    constexpr unsigned getIndex() const { return Order::convertFromOrder(order_); }

    friend constexpr bool operator==(BasicCardSuit, BasicCardSuit) = default;
    friend constexpr auto operator<=>(BasicCardSuit, BasicCardSuit) = default;

private:
    unsigned order_ = 0;
};

using CardSuit = BasicCardSuit<SuitOrder>;

} // namespace engine::core
