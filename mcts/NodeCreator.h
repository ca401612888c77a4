#pragma once

#include <memory>

#include "mcts/Node.h"

namespace mcts {

// Makes the root of a search tree from the state to search (for a game of
// hidden cards: a determinization of it).
template <typename State>
class NodeCreator {
public:
    virtual ~NodeCreator() = default;
    virtual std::unique_ptr<Node<State>> createNode(const State& state) const = 0;
};

} // namespace mcts
