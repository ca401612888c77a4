#pragma once

#include <memory>
#include <utility>

#include "engine/core/StateEvent.h"

namespace engine::thirteen {

// Appends the events of a state change to the caller's list. The state uses
// the enabled pusher only when it was given a list; the search plays without.
template <bool Enabled>
struct StateEventPusher {
    template <typename Event, typename... Values>
    static void push([[maybe_unused]] core::StateEventVector& events, [[maybe_unused]] Values&&... values) {
        if constexpr (Enabled) {
            events.push_back(std::make_unique<Event>(std::forward<Values>(values)...));
        }
    }
};

} // namespace engine::thirteen
