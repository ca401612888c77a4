#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

namespace mcts::parallel {

// The vote over the answers of all trees: the move named most often wins;
// among equal counts the one named first. No answers give the default move.
template <typename Action, typename Hash, typename Equal>
class MajorSelection {
public:
    explicit MajorSelection(Hash hash = Hash(), Equal equal = Equal()) : hash_(hash), equal_(equal) {}

    Action choose(const std::vector<Action>& actions) const {
        std::unordered_map<Action, std::size_t, Hash, Equal> counts(actions.size(), hash_, equal_);
        const Action* best = nullptr;
        std::size_t bestCount = 0;
        for (const Action& action : actions) {
            const std::size_t count = ++counts[action];
            if (count > bestCount) {
                best = &action;
                bestCount = count;
            }
        }
        return best == nullptr ? Action() : *best;
    }

private:
    Hash hash_;
    Equal equal_;
};

} // namespace mcts::parallel
