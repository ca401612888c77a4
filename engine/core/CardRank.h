/*
 * Wraps a playing order in a small value type whose comparisons follow strength in play, with the
 * Order parameter converting to and from the natural index.
 */
#pragma once

#include "engine/core/CardOrder.h"

namespace engine::core {

// The rank part of a card, held as its playing order (Three 0 ... Two 12).
template <typename Order>
class BasicCardRank {
public:
    static constexpr unsigned Three = 0;
    static constexpr unsigned Ace = 11;
    static constexpr unsigned Two = 12;

    constexpr BasicCardRank() = default;
    // The order is stored unchecked; getIndex throws std::out_of_range for one that Order lacks.
    constexpr explicit BasicCardRank(unsigned order) : order_(order) {}

    // With RankOrder, index 0 becomes order 11, the Ace.
    static constexpr BasicCardRank fromIndex(unsigned index) {
        return BasicCardRank(Order::convertToOrder(index));
    }

    constexpr unsigned getOrder() const { return order_; }
    constexpr unsigned getIndex() const { return Order::convertFromOrder(order_); }

    friend constexpr bool operator==(BasicCardRank, BasicCardRank) = default;
    friend constexpr auto operator<=>(BasicCardRank, BasicCardRank) = default;

private:
    unsigned order_ = 0;
};

using CardRank = BasicCardRank<RankOrder>;

} // namespace engine::core
