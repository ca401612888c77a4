#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <future>
#include <memory>
#include <utility>
#include <vector>

#include "mcts/NodeCreator.h"
#include "mcts/Tree.h"
#include "mcts/backpropagation/BackpropagationStrategy.h"
#include "mcts/selection/SelectionStrategy.h"

namespace mcts {

struct TreeSettings {
    std::int64_t duration = 1;    // milliseconds for all trees of one task
    unsigned iterationCount = 1;  // iteration limit per tree
    unsigned taskCount = 1;
    unsigned treeCount = 1;       // trees per task
};

// Runs the whole search: several tasks in parallel, each growing trees one
// after another from fresh roots, and a vote over all trees' answers.
template <typename State, typename Vote>
class TreeBuilder {
public:
    using Action = typename State::ActionType;

    TreeBuilder(Vote vote, std::shared_ptr<const NodeCreator<State>> creator,
                std::shared_ptr<const selection::SelectionStrategy<State>> selection,
                std::shared_ptr<const backpropagation::BackpropagationStrategy<State>> backpropagation,
                std::shared_ptr<const selection::SelectionStrategy<State>> finalSelection, TreeSettings settings)
        : vote_(std::move(vote)),
          creator_(std::move(creator)),
          selection_(std::move(selection)),
          backpropagation_(std::move(backpropagation)),
          finalSelection_(std::move(finalSelection)),
          settings_(clamp(settings)) {}

    // The move for the state's seat to move. `cancelled` (optional) stops
    // every tree at its next limit check and every task before its next tree.
    Action computeActions(const State& state, const Logger& log = {},
                          const std::atomic<bool>* cancelled = nullptr) const {
        const auto start = Tree<State>::Clock::now();
        const auto launch = settings_.taskCount == 1 ? std::launch::deferred : std::launch::async;
        std::vector<std::future<std::vector<Action>>> tasks;
        tasks.reserve(settings_.taskCount);
        for (unsigned task = 0; task < settings_.taskCount; ++task) {
            tasks.push_back(std::async(launch, [this, &state, &log, cancelled, start] {
                return runTask(state, log, cancelled, start);
            }));
        }
        // Every task is waited for before any failure leaves this function:
        // the tasks read the caller's state.
        std::vector<Action> answers;
        std::exception_ptr failure;
        for (auto& task : tasks) {
            try {
                std::vector<Action> taskAnswers = task.get();
                answers.insert(answers.end(), taskAnswers.begin(), taskAnswers.end());
            } catch (...) {
                failure = std::current_exception();
            }
        }
        if (failure) {
            std::rethrow_exception(failure);
        }
        return vote_.choose(answers);
    }

    const TreeSettings& getSettings() const { return settings_; }

private:
    // Too small a budget still grows one tree for one millisecond.
    static TreeSettings clamp(TreeSettings settings) {
        settings.duration = std::max<std::int64_t>(settings.duration, 1);
        settings.iterationCount = std::max(settings.iterationCount, 1U);
        settings.taskCount = std::max(settings.taskCount, 1U);
        settings.treeCount = std::max(settings.treeCount, 1U);
        return settings;
    }

    // The trees of a task share the budget from the start of the search on
    // one schedule: tree t ends by start + (t + 1) x duration / tree count, so that the time a tree takes
    // to set up its root and to be torn down comes out of the budget rather
    // than on top of it. The last tree also leaves room for its own tear-down,
    // as long as the one before it took.
    std::vector<Action> runTask(const State& state, const Logger& log, const std::atomic<bool>* cancelled,
                                typename Tree<State>::Clock::time_point start) const {
        using Clock = typename Tree<State>::Clock;
        const auto budget = std::chrono::duration_cast<typename Clock::duration>(
            std::chrono::milliseconds(settings_.duration));
        typename Clock::duration tearDown{};
        std::vector<Action> answers;
        answers.reserve(settings_.treeCount);
        for (unsigned tree = 0; tree < settings_.treeCount; ++tree) {
            if (tree > 0 && cancelled != nullptr && cancelled->load(std::memory_order_relaxed)) {
                break;
            }
            const bool last = tree + 1 == settings_.treeCount;
            const auto deadline =
                start + budget * (tree + 1) / settings_.treeCount - (last ? tearDown : Clock::duration::zero());
            std::unique_ptr<Node<State>> root = creator_->createNode(state);
            Tree<State> search(settings_.iterationCount, settings_.duration, *selection_, *backpropagation_,
                               *finalSelection_, cancelled);
            answers.push_back(search.computeActionUntil(*root, deadline, log));
            const auto tearDownStart = Clock::now();
            root.reset();
            tearDown = Clock::now() - tearDownStart;
        }
        return answers;
    }

    Vote vote_;
    std::shared_ptr<const NodeCreator<State>> creator_;
    std::shared_ptr<const selection::SelectionStrategy<State>> selection_;
    std::shared_ptr<const backpropagation::BackpropagationStrategy<State>> backpropagation_;
    std::shared_ptr<const selection::SelectionStrategy<State>> finalSelection_;
    TreeSettings settings_;
};

template <typename State, typename Vote>
TreeBuilder<State, Vote> make_tree_builder(
    Vote vote, std::shared_ptr<const NodeCreator<State>> creator,
    std::shared_ptr<const selection::SelectionStrategy<State>> selection,
    std::shared_ptr<const backpropagation::BackpropagationStrategy<State>> backpropagation,
    std::shared_ptr<const selection::SelectionStrategy<State>> finalSelection, TreeSettings settings) {
    return TreeBuilder<State, Vote>(std::move(vote), std::move(creator), std::move(selection),
                                    std::move(backpropagation), std::move(finalSelection), settings);
}

} // namespace mcts
