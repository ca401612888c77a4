#pragma once

#include <memory>

#include "platform/stage/EventListener.h"

namespace kx {

namespace detail {
/// Removes the listener from the engine's event dispatcher and drops the handle's reference.
struct ListenerRemover {
    void operator()(stage::EventListener* listener) const;
};
} // namespace detail

using UniqueListener = std::unique_ptr<stage::EventListener, detail::ListenerRemover>;

/// An owning handle of a listener added to the engine's event dispatcher: destroying the handle
/// removes the listener.
UniqueListener make_unique_listener(stage::EventListener* listener);

} // namespace kx
