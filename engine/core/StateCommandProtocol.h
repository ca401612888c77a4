#pragma once

#include "engine/core/StateEvent.h"

namespace engine::core {

namespace detail {

// Base of every command as the controller's interface receives it.
class StateCommandProtocolBase {
public:
    virtual ~StateCommandProtocolBase() = default;
};

} // namespace detail

// A change to the game: it never changes a state in place but produces a new
// one from the current state (null when there is none yet), appending the
// events the change caused.
template <typename State>
class StateCommandProtocol : public detail::StateCommandProtocolBase {
public:
    virtual State process(const State* current, StateEventVector& events) const = 0;
    virtual bool canProcess(const State* current) const = 0;
};

} // namespace engine::core
