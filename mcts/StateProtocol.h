#pragma once

#include <vector>

namespace mcts {

namespace detail {

// What the search asks of any game state that does not involve its moves.
class StateProtocolBase {
public:
    virtual ~StateProtocolBase() = default;

    virtual bool isTerminal() const = 0;
    virtual int getLastPlayerIndex() const = 0;
    virtual int getNextPlayerIndex() const = 0;
    virtual unsigned getPlayerCount() const = 0;
    virtual float getReward(unsigned player) const = 0;
    // The seat to move plays one of its moves at random; false when it has
    // none (the playout then ends).
    virtual bool applyRandomAction() = 0;
};

} // namespace detail

template <typename Action>
class StateProtocol : public detail::StateProtocolBase {
public:
    using ActionType = Action;

    virtual Action getLastAction() const = 0;
    virtual void applyAction(const Action& action) = 0;
    // The moves of the seat to move.
    virtual std::vector<Action> getActions() const = 0;
};

} // namespace mcts
