/*
 * Joins a Monte Carlo tree search to a move function that still answers when the search throws.
 * createAi wraps search in a lambda; an exception there goes through report and ends in
 * getFallbackMove, which turns a failure of its own move listing into a pass. The settings travel
 * as a copy held by the lambda, the cancel flag by address down to the tree builder.
 */
#include "engine/thirteen/CreateAi.h"

#include <atomic>
#include <exception>
#include <functional>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/thirteen/RandomizedNodeCreator.h"
#include "mcts/TreeBuilder.h"
#include "mcts/backpropagation/MaximizeRewardDifference.h"
#include "mcts/parallel/MajorSelection.h"
#include "mcts/selection/SelectMaxChild.h"
#include "mcts/selection/UpperConfidenceBound.h"

namespace engine::thirteen {

namespace {

// The vote pairs this with std::equal_to, so actions that compare equal must give equal hashes.
struct ActionHash {
    std::size_t operator()(const Action& action) const { return action.hash(); }
};

using Vote = mcts::parallel::MajorSelection<Action, ActionHash, std::equal_to<Action>>;

// Runs inside the catch handlers of createAi, where an escaping exception would skip the fallback
// move, so a logger's exception ends here.
void report(const Parameter& parameter, const std::string& line) {
    if (parameter.logger) {
        try {
            parameter.logger(line);
            return;
        } catch (...) {
            // A logger that fails is no reason to lose the line.
        }
    }
    std::cerr << line << '\n';
}

Action search(const Parameter& parameter, const State& state, const std::atomic<bool>& cancelled) {
    const auto builder = mcts::make_tree_builder<State>(
        Vote(), std::make_shared<RandomizedNodeCreator>(),
        std::make_shared<mcts::selection::UpperConfidenceBound<State>>(
            mcts::selection::UpperConfidenceBound<State>::DefaultExploration),
        std::make_shared<mcts::backpropagation::MaximizeRewardDifference<State>>(),
        std::make_shared<mcts::selection::SelectMaxChild<State>>(),
        mcts::TreeSettings{parameter.duration, parameter.iterationCount, parameter.taskCount, parameter.treeCount});
    return builder.computeActions(state, parameter.logger, &cancelled);
}

} // namespace

Action getFallbackMove(const State& state) {
    try {
        const std::vector<Action> moves = state.getActions();
        return moves.empty() ? Action::createPassAction() : moves.front();
    } catch (...) {
        // Listing the moves may be the very thing that broke the search, so a second failure
        // becomes a pass.
        return Action::createPassAction();
    }
}

std::unique_ptr<core::GenericAi<State>> createAi(const Parameter& parameter) {
    // The lambda copies the parameter because the player can outlive the caller's reference.
    return std::make_unique<core::GenericAi<State>>(
        [parameter](const State& state, const std::atomic<bool>& cancelled) {
            try {
                return search(parameter, state, cancelled);
            } catch (const std::exception& failure) {
                report(parameter, std::string("generic_ai: search failed: ") + failure.what());
            } catch (...) {
                report(parameter, "generic_ai: search failed");
            }
            return getFallbackMove(state);
        });
}

} // namespace engine::thirteen
