#include "engine/core/StateListenerList.h"

#include "engine/core/ControllerManager.h"
#include "engine/core/EventDispatcher.h"

namespace engine::core {

StateListenerList::StateListenerList() : StateListenerList(ControllerManager::getInstance().getEventDispatcher()) {}

StateListenerList::StateListenerList(EventDispatcher& dispatcher) : dispatcher_(dispatcher) {}

StateListenerList::~StateListenerList() {
    clear();
}

detail::StateListenerBase* StateListenerList::addListener(std::unique_ptr<detail::StateListenerBase> listener,
                                                          int priority) {
    if (!listener) {
        return nullptr;
    }
    detail::StateListenerBase* added = listener.get();
    dispatcher_.addListener(added, priority);
    listeners_.push_back(std::move(listener));
    return added;
}

// During a dispatch the removal is ignored like any other, but destroying a
// listener withdraws it from the dispatcher all the same.
void StateListenerList::clear() {
    for (const auto& listener : listeners_) {
        dispatcher_.removeListener(listener.get());
    }
    while (!listeners_.empty()) {
        listeners_.pop_back();
    }
}

} // namespace engine::core
