#pragma once

#include <memory>

#include "engine/core/StateCommandProtocol.h"
#include "engine/core/StateLeafBase.h"

namespace engine::core {

// A history entry holding its own copy of a state (the root holds none).
template <typename State>
class StateLeaf : public detail::StateLeafBase {
public:
    static std::shared_ptr<StateLeaf> create() { return std::shared_ptr<StateLeaf>(new StateLeaf(nullptr)); }
    static std::shared_ptr<StateLeaf> create(const State& state) {
        return std::shared_ptr<StateLeaf>(new StateLeaf(std::make_unique<State>(state)));
    }

    bool hasState() const { return state_ != nullptr; }
    const State* getState() const { return state_.get(); }

    // Applies the command to this leaf's state; the new leaf becomes this
    // leaf's child and the old redo branch is released.
    static std::shared_ptr<StateLeaf> processCommand(const std::shared_ptr<StateLeaf>& leaf,
                                                     const StateCommandProtocol<State>& command,
                                                     StateEventVector& events) {
        std::shared_ptr<StateLeaf> child = create(command.process(leaf->getState(), events));
        link(leaf, child);
        return child;
    }

private:
    explicit StateLeaf(std::unique_ptr<State> state) : state_(std::move(state)) {}

    std::unique_ptr<State> state_;
};

} // namespace engine::core
