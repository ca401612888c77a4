#pragma once

#include "mcts/Node.h"

namespace mcts::selection {

template <typename State>
class SelectionStrategy {
public:
    virtual ~SelectionStrategy() = default;
    // One of the node's children; null when it has none.
    virtual Node<State>* select(Node<State>& node) const = 0;
};

} // namespace mcts::selection
