#pragma once

#include <array>
#include <stdexcept>

namespace engine::core {

// Maps the index of a rank or suit (its position in the natural list) to its
// playing order, at compile time.
template <unsigned Count, unsigned... Orders>
class CardOrder {
    static_assert(sizeof...(Orders) == Count, "one order per index");

public:
    static constexpr unsigned count = Count;

    static constexpr unsigned convertToOrder(unsigned index) { return orders_.at(index); }

    static constexpr unsigned convertFromOrder(unsigned order) {
        for (unsigned index = Count; index-- > 0;) {
            if (orders_[index] == order) {
                return index;
            }
        }
        throw std::out_of_range("order must be in range [0, Count)");
    }

private:
    static constexpr std::array<unsigned, Count> orders_{Orders...};
};

// Rank indexes: Ace 0, Two 1, Three 2, ..., King 12. Threes play lowest, Twos highest.
using RankOrder = CardOrder<13, 11, 12, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10>;
// Suit indexes: spades 0, clubs 1, diamonds 2, hearts 3, in that playing order.
using SuitOrder = CardOrder<4, 0, 1, 2, 3>;

} // namespace engine::core
