#pragma once

#include <memory>

#include "engine/thirteen/State.h"
#include "mcts/Node.h"
#include "mcts/NodeCreator.h"

namespace engine::thirteen {

// The root of a search tree: the state with the cards the moving seat cannot
// see dealt again at random among the other seats, each keeping its number
// of cards. Deals in which a seat would hold an instant-win hand are dealt
// again, a bounded number of times.
class RandomizedNodeCreator : public mcts::NodeCreator<State> {
public:
    // After this many deals with an instant win the last deal is kept
    // unchecked (a seat left holding only, say, the four Twos would otherwise
    // be dealt them for ever).
    static constexpr unsigned MaxDeals = 100;

    std::unique_ptr<mcts::Node<State>> createNode(const State& state) const override;

    static State determinize(const State& state);
};

} // namespace engine::thirteen
