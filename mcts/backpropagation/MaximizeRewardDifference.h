/*
 * Turns a final state into one reward per seat, then follows the parent links up from the given
 * node, adding the reward of each node's own seat and one visit. Every ancestor is touched once,
 * so the cost grows with the depth of the node.
 */
#pragma once

#include <algorithm>
#include <array>
#include <limits>

#include "mcts/Node.h"
#include "mcts/backpropagation/BackpropagationStrategy.h"
#include "mcts/normalizer/ApproxSigmoid.h"

namespace mcts::backpropagation {

// Rewards each seat by how far its final points lead the best opponent's,
// and backs the reward of the seat that moved up every node to the root.
template <typename State, typename Normalizer = normalizer::ApproxSigmoid>
class MaximizeRewardDifference : public BackpropagationStrategy<State> {
public:
    static constexpr unsigned MaxPlayers = 8;

    static float computeReward(const State& finalState, unsigned player) {
        float bestOpponent = std::numeric_limits<float>::lowest();
        for (unsigned other = 0; other < finalState.getPlayerCount(); ++other) {
            if (other != player) {
                bestOpponent = std::max(bestOpponent, finalState.getReward(other));
            }
        }
        // The lowest float still standing means no other seat was compared, as with a single
        // player; the lead is then measured from zero.
        if (bestOpponent == std::numeric_limits<float>::lowest()) {
            bestOpponent = 0.0F;
        }
        // With points 10, 7 and 4 the first seat leads by 3 and the default normalizer gives (1 +
        // 3/4) / 2 = 0.875; the second trails by 3 and gets 0.125.
        return Normalizer::normalize(finalState.getReward(player) - bestOpponent);
    }

    void update(Node<State>& node, const State& finalState) const override {
        std::array<float, MaxPlayers> rewards{};
        const unsigned players = std::min(finalState.getPlayerCount(), MaxPlayers);
        for (unsigned player = 0; player < players; ++player) {
            rewards[player] = computeReward(finalState, player);
        }
        Node<State>* current = &node;
        for (; !current->isRoot(); current = current->getParent()) {
            const unsigned mover = current->getPlayerIndex();
            current->addReward(mover < players ? rewards[mover] : 0.0F);
            current->increaseVisitCount();
        }
        // The loop stops at the root, which gets no reward but still needs its visit:
        // UpperConfidenceBound takes the logarithm of the parent's count.
        current->increaseVisitCount();
    }
};

} // namespace mcts::backpropagation
