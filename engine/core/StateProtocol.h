#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/StateEvent.h"
#include "mcts/StateProtocol.h"

namespace engine::core {

// A game state as the rules engine's commands and controller see it: the
// search's view plus moves that report what happened as state events, the
// opening events of a deal and its turn, and the saved key/value form.
template <typename Action>
class StateProtocol : public mcts::StateProtocol<Action> {
public:
    using StateMap = std::map<std::string, std::string>;
    using mcts::StateProtocol<Action>::applyAction;

    virtual void applyAction(const Action& action, StateEventVector& events) = 0;
    virtual std::unique_ptr<detail::StateEventBase> newGameEvent() const = 0;
    virtual std::unique_ptr<detail::StateEventBase> nextTurnEvent() const = 0;
    virtual StateMap save() const = 0;
    virtual bool load(const StateMap& map) = 0;
};

} // namespace engine::core
