#include "mcts/NodeBase.h"

#include <algorithm>
#include <vector>

namespace mcts::detail {

// Both walk the subtree with an explicit stack: a deep line of play must not
// exhaust the thread's stack.
std::size_t NodeBase::getTotalChildrenCount() const {
    std::size_t total = 0;
    std::vector<const NodeBase*> pending{this};
    while (!pending.empty()) {
        const NodeBase* node = pending.back();
        pending.pop_back();
        ++total;
        for (std::size_t i = 0; i < node->getChildrenCount(); ++i) {
            pending.push_back(node->getChild(i));
        }
    }
    return total;
}

std::size_t NodeBase::getMaxChildrenCount() const {
    std::size_t most = 0;
    std::vector<const NodeBase*> pending{this};
    while (!pending.empty()) {
        const NodeBase* node = pending.back();
        pending.pop_back();
        most = std::max(most, node->getChildrenCount());
        for (std::size_t i = 0; i < node->getChildrenCount(); ++i) {
            pending.push_back(node->getChild(i));
        }
    }
    return most;
}

} // namespace mcts::detail
