#pragma once

#include "engine/core/CardCollection.h"
#include "engine/core/StateCommandProtocol.h"
#include "engine/thirteen/State.h"

namespace engine::thirteen::command {

// The seat to move plays the set (an empty set passes). The set is not
// validated: the controller's verify and the legal moves are for that.
class Play : public core::StateCommandProtocol<State> {
public:
    explicit Play(core::CardCollection cards) : cards_(cards) {}

    State process(const State* current, core::StateEventVector& events) const override;
    // Needs a deal in play; an empty set may not pass on a free lead.
    bool canProcess(const State* current) const override;

    core::CardCollection getCollection() const { return cards_; }

private:
    core::CardCollection cards_;
};

} // namespace engine::thirteen::command
