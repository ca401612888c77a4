#pragma once

#include <algorithm>
#include <cstddef>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "mcts/NodeBase.h"
#include "mcts/detail/ThreadRandom.h"

namespace mcts {

// A node of one search tree: the move that led here and the state after it.
template <typename State>
class Node : public detail::NodeBase {
public:
    using Action = typename State::ActionType;

    Node(Node* parent, unsigned playerIndex, Action action, State state)
        : NodeBase(parent, playerIndex), action_(std::move(action)), state_(std::move(state)) {}

    Node* getParent() override { return static_cast<Node*>(NodeBase::getParent()); }
    const Node* getParent() const override { return static_cast<const Node*>(NodeBase::getParent()); }
    virtual const Action& getAction() const { return action_; }
    virtual const State& getState() const { return state_; }

    bool isTerminal() const override { return state_.isTerminal(); }

    // Every move of the node's state has its child. A node whose state offers
    // no move is never expanded: the search plays out from it instead.
    virtual bool isExpanded() const {
        return actionsFetched_ && !children_.empty() && children_.size() == actions_.size();
    }

    // Adds the child of the next untried move (in an order shuffled once);
    // null when every move has its child.
    virtual Node* expand() {
        if (!actionsFetched_) {
            actions_ = state_.getActions();
            std::shuffle(actions_.begin(), actions_.end(), detail::threadShuffleEngine());
            actionsFetched_ = true;
        }
        if (children_.size() >= actions_.size()) {
            return nullptr;
        }
        const Action& action = actions_[children_.size()];
        State next = state_;
        const auto mover = static_cast<unsigned>(state_.getNextPlayerIndex());
        next.applyAction(action);
        children_.push_back(std::make_unique<Node>(this, mover, action, std::move(next)));
        return children_.back().get();
    }

    std::size_t getChildrenCount() const override { return children_.size(); }
    Node* getChild(std::size_t index) override { return children_[index].get(); }
    const Node* getChild(std::size_t index) const override { return children_[index].get(); }

    // The child with the highest score, the first on ties; null without
    // children.
    template <typename Score>
    Node* selectBestChild(Score&& score) {
        return const_cast<Node*>(std::as_const(*this).selectBestChild(std::forward<Score>(score)));
    }

    template <typename Score>
    const Node* selectBestChild(Score&& score) const {
        const Node* best = nullptr;
        float bestScore = std::numeric_limits<float>::lowest();
        for (const auto& child : children_) {
            const float childScore = score(*child);
            if (best == nullptr || childScore > bestScore) {
                best = child.get();
                bestScore = childScore;
            }
        }
        return best;
    }

private:
    Action action_;
    State state_;
    std::vector<Action> actions_;
    bool actionsFetched_ = false;
    std::vector<std::unique_ptr<Node>> children_;
};

} // namespace mcts
