#pragma once

#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

namespace engine::core {

class EventDispatcher;

namespace detail {

// What the dispatcher stores. A registered listener remembers its dispatcher
// so that destroying it, even in the middle of a dispatch, withdraws it and
// leaves no dangling pointer behind.
class StateListenerBase {
public:
    StateListenerBase() = default;
    StateListenerBase(const StateListenerBase&) = delete;
    StateListenerBase& operator=(const StateListenerBase&) = delete;
    virtual ~StateListenerBase();

    virtual int getId() const = 0;

private:
    friend class engine::core::EventDispatcher;
    EventDispatcher* dispatcher_ = nullptr;
};

} // namespace detail

// A typed listener of the event N whose arguments are Args (as the callback
// receives them).
template <int N, typename... Args>
class StateListener : public detail::StateListenerBase {
public:
    using CallbackType = std::function<void(Args...)>;
    using ArgumentTuple = std::tuple<std::decay_t<Args>...>;
    static constexpr int Id = N;

    explicit StateListener(CallbackType callback) : callback_(std::move(callback)) {}

    int getId() const override { return N; }

    virtual void onEvent(Args... args) {
        // A callback may destroy its own listener (by clearing the list that
        // owns it); running a copy keeps the callable alive until it returns.
        const CallbackType callback = callback_;
        if (callback) {
            callback(args...);
        }
    }

private:
    CallbackType callback_;
};

template <typename Listener>
std::unique_ptr<Listener> make_state_listener(typename Listener::CallbackType callback) {
    return std::make_unique<Listener>(std::move(callback));
}

} // namespace engine::core
