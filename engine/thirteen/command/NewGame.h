#pragma once

#include "engine/core/StateCommandProtocol.h"
#include "engine/thirteen/State.h"
#include "engine/thirteen/StateBuilder.h"

namespace engine::thirteen::command {

// Deals the first deal of a match; instant wins count as in a first deal.
class NewGame : public core::StateCommandProtocol<State> {
public:
    explicit NewGame(StateBuilder builder) : builder_(std::move(builder)) {}

    State process(const State* current, core::StateEventVector& events) const override;
    bool canProcess(const State* current) const override;

private:
    StateBuilder builder_;
};

} // namespace engine::thirteen::command
