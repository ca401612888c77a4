/*
 * The destructor is defined here because it needs the full EventDispatcher, which the header only
 * forward-declares.
 */
#include "engine/core/StateListener.h"

#include "engine/core/EventDispatcher.h"

namespace engine::core::detail {

StateListenerBase::~StateListenerBase() {
    if (dispatcher_ != nullptr) {
        dispatcher_->discardListener(*this);
    }
}

} // namespace engine::core::detail
