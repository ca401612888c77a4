#pragma once

#include <memory>

#include "engine/core/StateLeaf.h"

namespace engine::core {

// The undoable history of a match: a chain of leaves from an empty root, and
// the current leaf. A command processed after an undo drops the redo branch.
template <typename State>
class StateTree {
public:
    using Leaf = StateLeaf<State>;

    static std::unique_ptr<StateTree> create() { return std::unique_ptr<StateTree>(new StateTree()); }

    std::shared_ptr<Leaf> getCurrentLeaf() const { return current_.lock(); }
    bool hasState() const {
        const auto leaf = getCurrentLeaf();
        return leaf != nullptr && leaf->hasState();
    }
    const State* getState() const {
        const auto leaf = getCurrentLeaf();
        return leaf != nullptr ? leaf->getState() : nullptr;
    }

    bool canUndo() const { return getCurrentLeaf()->canUndo(); }
    bool canRedo() const { return getCurrentLeaf()->canRedo(); }
    // The state one step back or forward without moving there (null if none).
    const State* peekUndo() const { return stateOf(getCurrentLeaf()->undo()); }
    const State* peekRedo() const { return stateOf(getCurrentLeaf()->redo()); }

    bool undo() { return moveTo(getCurrentLeaf()->undo()); }
    bool redo() { return moveTo(getCurrentLeaf()->redo()); }

    StateEventVector processCommand(const StateCommandProtocol<State>& command) {
        StateEventVector events;
        current_ = Leaf::processCommand(getCurrentLeaf(), command, events);
        return events;
    }

private:
    StateTree() : root_(Leaf::create()), current_(root_) {}

    static const State* stateOf(const std::shared_ptr<detail::StateLeafBase>& leaf) {
        return leaf != nullptr ? static_cast<const Leaf&>(*leaf).getState() : nullptr;
    }

    bool moveTo(const std::shared_ptr<detail::StateLeafBase>& leaf) {
        if (leaf == nullptr) {
            return false;
        }
        current_ = std::static_pointer_cast<Leaf>(leaf);
        return true;
    }

    std::shared_ptr<Leaf> root_;
    std::weak_ptr<Leaf> current_;
};

} // namespace engine::core
