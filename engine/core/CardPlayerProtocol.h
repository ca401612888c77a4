#pragma once

#include "engine/core/PlayerIndexProtocol.h"
#include "engine/core/TransformationProtocol.h"

namespace engine::core {

namespace detail {

// A seat of the table as the dealer sees it.
class CardPlayerProtocolBase : public PlayerIndexProtocol, public TransformationProtocol {
public:
    virtual void onDealingCardStarted() = 0;
    virtual void onDealingCardFinished() = 0;
};

} // namespace detail

template <typename Card>
class CardPlayerProtocol : public detail::CardPlayerProtocolBase {
public:
    // Where and how the seat draws that card.
    virtual Transformation getCardTransformation(const Card& card) const = 0;
    // One card of the deal reached the seat.
    virtual void onCardDealt(unsigned index, const Card& card) = 0;
};

} // namespace engine::core
