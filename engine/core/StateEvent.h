#pragma once

#include <concepts>
#include <memory>
#include <tuple>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/StateListener.h"

namespace engine::core {

namespace detail {

class StateEventBase {
public:
    virtual ~StateEventBase() = default;

    virtual void dispatch(StateListenerBase* listener) const = 0;
    virtual bool canDispatch(const StateListenerBase* listener) const = 0;
    virtual int getId() const = 0;
};

} // namespace detail

// A queued event for the listener type Listener, holding copies of its
// arguments.
template <typename Listener>
class StateEvent : public detail::StateEventBase {
public:
    using ListenerType = Listener;
    using ArgumentTuple = typename Listener::ArgumentTuple;

    template <typename... Values>
        requires std::constructible_from<ArgumentTuple, Values&&...>
    explicit StateEvent(Values&&... values) : arguments_(std::forward<Values>(values)...) {}

    void dispatch(detail::StateListenerBase* listener) const override {
        if (!canDispatch(listener)) {
            return;
        }
        auto* typed = static_cast<Listener*>(listener);
        std::apply([typed](const auto&... arguments) { typed->onEvent(arguments...); }, arguments_);
    }

    // Exact dynamic type: a listener of the same id with other arguments, or
    // a type derived from Listener, does not match.
    bool canDispatch(const detail::StateListenerBase* listener) const override {
        return listener != nullptr && typeid(*listener) == typeid(Listener);
    }

    int getId() const override { return Listener::Id; }

    const ArgumentTuple& getArguments() const { return arguments_; }

private:
    ArgumentTuple arguments_;
};

// The events one command produced, in the order things happened.
using StateEventVector = std::vector<std::unique_ptr<detail::StateEventBase>>;

} // namespace engine::core
