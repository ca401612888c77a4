#include "engine/core/StateLeafBase.h"

#include <utility>

namespace engine::core::detail {

StateLeafBase::~StateLeafBase() { release(child_); }

void StateLeafBase::release(std::shared_ptr<StateLeafBase>& chain) {
    std::shared_ptr<StateLeafBase> next = std::move(chain);
    // A leaf held only here is emptied before it dies, so its own destructor
    // finds no chain left to release.
    while (next != nullptr && next.use_count() == 1) {
        std::shared_ptr<StateLeafBase> after = std::move(next->child_);
        next = std::move(after);
    }
}

void StateLeafBase::link(const std::shared_ptr<StateLeafBase>& parent, const std::shared_ptr<StateLeafBase>& child) {
    child->parent_ = parent;
    release(parent->child_);
    parent->child_ = child;
}

} // namespace engine::core::detail
