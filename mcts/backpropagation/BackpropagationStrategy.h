/*
 * Declares the interface through which a search feeds a finished game's final state back into its
 * tree.
 */
#pragma once

#include "mcts/Node.h"

namespace mcts::backpropagation {

template <typename State>
class BackpropagationStrategy {
public:
    virtual ~BackpropagationStrategy() = default;
    virtual void update(Node<State>& node, const State& finalState) const = 0;
};

} // namespace mcts::backpropagation
