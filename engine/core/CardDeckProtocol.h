#pragma once

#include <array>
#include <functional>

#include "engine/core/StaticVector.h"

namespace engine::core {

// The dealer that the table's card deck implements: deals the four hands to
// the seats, starting at the first player, then calls back.
template <typename Card>
class CardDeckProtocol {
public:
    using Hand = StaticVector<Card, 13>;

    virtual ~CardDeckProtocol() = default;

    virtual void dealCards(const std::array<Hand, 4>& hands, int firstPlayer, std::function<void()> done) = 0;
};

} // namespace engine::core
