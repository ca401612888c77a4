#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/StateListener.h"

namespace engine::core {

class EventDispatcher;

// The listeners of one table object: it owns them and registers them with
// the dispatcher (the controller manager's unless another is given).
class StateListenerList {
public:
    StateListenerList();
    explicit StateListenerList(EventDispatcher& dispatcher);
    StateListenerList(const StateListenerList&) = delete;
    StateListenerList& operator=(const StateListenerList&) = delete;
    ~StateListenerList();

    detail::StateListenerBase* addListener(std::unique_ptr<detail::StateListenerBase> listener, int priority);

    template <typename Listener>
    Listener* addListener(typename Listener::CallbackType callback, int priority) {
        auto listener = make_state_listener<Listener>(std::move(callback));
        Listener* added = listener.get();
        addListener(std::move(listener), priority);
        return added;
    }

    void clear();
    bool empty() const { return listeners_.empty(); }
    std::size_t size() const { return listeners_.size(); }

private:
    EventDispatcher& dispatcher_;
    std::vector<std::unique_ptr<detail::StateListenerBase>> listeners_;
};

} // namespace engine::core
