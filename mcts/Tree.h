#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "mcts/Node.h"
#include "mcts/backpropagation/BackpropagationStrategy.h"
#include "mcts/selection/SelectionStrategy.h"

namespace mcts {

using Logger = std::function<void(const std::string&)>;

// Grows one search tree within an iteration limit and a time limit and
// answers the move of the root's best child.
template <typename State>
class Tree {
public:
    using Action = typename State::ActionType;
    using Clock = std::chrono::steady_clock;

    // The limits are checked every this many iterations.
    static constexpr unsigned IterationsPerCheck = 30;

    Tree(unsigned iterationLimit, std::int64_t timeLimit, const selection::SelectionStrategy<State>& selection,
         const backpropagation::BackpropagationStrategy<State>& backpropagation,
         const selection::SelectionStrategy<State>& finalSelection, const std::atomic<bool>* cancelled = nullptr)
        : iterationLimit_(iterationLimit),
          timeLimit_(timeLimit),
          selection_(selection),
          backpropagation_(backpropagation),
          finalSelection_(finalSelection),
          cancelled_(cancelled) {}

    // The move of the root's best child; the default move when the root has
    // no child, so that a state without moves never fails.
    Action computeAction(Node<State>& root, const Logger& log = {}) {
        return computeActionUntil(root, Clock::time_point::max(), log);
    }

    // The same, also stopping at the first check after `deadline`: the
    // builder's schedule, which keeps a task's set-up and tear-down of its
    // trees inside its budget.
    Action computeActionUntil(Node<State>& root, Clock::time_point deadline, const Logger& log = {}) {
        const auto start = Clock::now();
        const auto end = start + std::chrono::milliseconds(timeLimit_) < deadline
                             ? start + std::chrono::milliseconds(timeLimit_)
                             : deadline;
        unsigned iterations = 0;
        while (iterations < iterationLimit_) {
            for (unsigned i = 0; i < IterationsPerCheck; ++i) {
                fourSteps(root);
            }
            iterations += IterationsPerCheck;
            if (isCancelled() || Clock::now() > end) {
                break;
            }
        }
        iterations_ = iterations;
        if (log) {
            const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
            log("tree: " + std::to_string(iterations) + " iterations, " + std::to_string(micros / 1000) + "." +
                std::to_string(micros % 1000 / 100) + " ms");
        }
        const Node<State>* best = finalSelection_.select(root);
        return best == nullptr ? Action() : best->getAction();
    }

    void fourSteps(Node<State>& root) {
        Node<State>* node = select(root);
        if (!node->isTerminal()) {
            if (Node<State>* child = node->expand()) {
                node = child;
            }
        }
        const State finalState = simulate(*node);
        backpropagation_.update(*node, finalState);
    }

    Node<State>* select(Node<State>& root) const {
        Node<State>* node = &root;
        while (node->isExpanded() && !node->isTerminal()) {
            node = selection_.select(*node);
        }
        return node;
    }

    // Plays random moves to the end; stops early when a seat has no move.
    State simulate(const Node<State>& node) const {
        State state = node.getState();
        while (!state.isTerminal() && state.applyRandomAction()) {
        }
        return state;
    }

    unsigned getIterationCount() const { return iterations_; }

private:
    bool isCancelled() const { return cancelled_ != nullptr && cancelled_->load(std::memory_order_relaxed); }

    unsigned iterationLimit_;
    std::int64_t timeLimit_;
    const selection::SelectionStrategy<State>& selection_;
    const backpropagation::BackpropagationStrategy<State>& backpropagation_;
    const selection::SelectionStrategy<State>& finalSelection_;
    const std::atomic<bool>* cancelled_;
    unsigned iterations_ = 0;
};

} // namespace mcts
