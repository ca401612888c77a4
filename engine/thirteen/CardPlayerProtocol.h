/*
 * Answers a generic transformation request by finding the argument's concrete type at run time: a
 * CardPosition has its card handed to getCardTransformation, and other arguments throw.
 */
#pragma once

#include <stdexcept>

#include "engine/core/Card.h"
#include "engine/core/CardPlayerProtocol.h"

namespace engine::thirteen {

namespace xform {

// Asks a seat where it draws one card.
class CardPosition : public core::TransformationArgumentProtocol {
public:
    explicit CardPosition(core::Card card) : card_(card) {}

    core::Card getCard() const { return card_; }

private:
    core::Card card_;
};

} // namespace xform

class CardPlayerProtocol : public core::CardPlayerProtocol<core::Card> {
public:
    core::Transformation getTransformation(const core::TransformationArgumentProtocol& argument) const override {
        // The pointer form of dynamic_cast yields null on a mismatch, which leads to the throw
        // below.
        if (const auto* position = dynamic_cast<const xform::CardPosition*>(&argument)) {
            return getCardTransformation(position->getCard());
        }
        throw std::runtime_error("card_player_protocol");
    }
};

} // namespace engine::thirteen
