#pragma once

#include "mcts/Node.h"
#include "mcts/selection/SelectionStrategy.h"

namespace mcts::selection {

// The tree's answer: the child with the best win rate.
template <typename State>
class SelectMaxChild : public SelectionStrategy<State> {
public:
    Node<State>* select(Node<State>& node) const override {
        return node.selectBestChild([](const Node<State>& child) { return child.getWinRate(); });
    }
};

} // namespace mcts::selection
