#pragma once

#include <memory>

namespace engine::core::detail {

// One entry of the state history: its parent by weak pointer, its child (the
// redo branch) by shared pointer, so the root owns the whole chain.
class StateLeafBase {
public:
    StateLeafBase() = default;
    StateLeafBase(const StateLeafBase&) = delete;
    StateLeafBase& operator=(const StateLeafBase&) = delete;
    // Releases the chain below one leaf at a time: a match of thousands of
    // moves must not recurse that deep.
    virtual ~StateLeafBase();

    bool canUndo() const { return !parent_.expired(); }
    bool canRedo() const { return child_ != nullptr; }
    std::shared_ptr<StateLeafBase> undo() const { return parent_.lock(); }
    std::shared_ptr<StateLeafBase> redo() const { return child_; }

protected:
    // Makes child the redo branch of parent, releasing the old branch.
    static void link(const std::shared_ptr<StateLeafBase>& parent, const std::shared_ptr<StateLeafBase>& child);

private:
    static void release(std::shared_ptr<StateLeafBase>& chain);

    std::weak_ptr<StateLeafBase> parent_;
    std::shared_ptr<StateLeafBase> child_;
};

} // namespace engine::core::detail
