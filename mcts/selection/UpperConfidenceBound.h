#pragma once

#include <cmath>
#include <limits>

#include "mcts/Node.h"
#include "mcts/selection/SelectionStrategy.h"

namespace mcts::selection {

// Win rate plus sqrt(c x ln(parent visits) / child visits).
template <typename State>
class UpperConfidenceBound : public SelectionStrategy<State> {
public:
    static constexpr float DefaultExploration = 2.0F;

    explicit UpperConfidenceBound(float exploration = DefaultExploration) : exploration_(exploration) {}

    Node<State>* select(Node<State>& node) const override {
        const float logVisits = std::log(static_cast<float>(node.getVisitCount()));
        return node.selectBestChild([this, logVisits](const Node<State>& child) {
            const auto visits = static_cast<float>(child.getVisitCount());
            // Every child is visited when it is made; guard anyway.
            if (visits == 0.0F) {
                return std::numeric_limits<float>::max();
            }
            return child.getWinRate() + std::sqrt(exploration_ * logVisits / visits);
        });
    }

    float getExploration() const { return exploration_; }

private:
    float exploration_;
};

} // namespace mcts::selection
