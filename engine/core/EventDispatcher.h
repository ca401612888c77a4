#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/StateEvent.h"
#include "engine/core/StateListener.h"

namespace engine::core {

// Queues the state events of the rules engine and hands them, one at a time,
// to the registered listeners of their type in descending priority.
//
// While a dispatch runs, registration and removal requests are ignored. A
// listener that is destroyed during a dispatch is still withdrawn at once (it
// is never called again); the event being dispatched is out of the queue, so
// a listener may clear the queue without destroying it.
class EventDispatcher {
public:
    using EventPointer = std::unique_ptr<detail::StateEventBase>;
    using Filter = std::function<bool(const detail::StateEventBase&)>;
    using Enumerator = std::function<bool(const detail::StateEventBase&)>;

    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    ~EventDispatcher();

    void addListener(detail::StateListenerBase* listener, int priority);
    void removeListener(detail::StateListenerBase* listener);
    bool isRegistered(const detail::StateListenerBase* listener) const;
    bool isDispatching() const { return depth_ > 0; }

    void pushEvent(EventPointer event);
    void pushEvents(StateEventVector events);
    const EventPointer& getNextEvent() const;

    void dispatchEvent(const detail::StateEventBase& event);
    bool enumerateEvents(const Enumerator& function);
    void dispatchEvents(const Filter& filter = {});
    void clearEvents(const Filter& filter = {});
    // Grows by one at every clearEvents, so that a reader can tell the queue was emptied since it
    // last looked (the events it waited on are gone).
    std::uint64_t getClearCount() const { return clearCount_; }

private:
    friend class detail::StateListenerBase;

    using Entry = std::pair<int, detail::StateListenerBase*>;

    class DispatchScope;

    void discardListener(detail::StateListenerBase& listener);
    void sortListeners();
    void compactListeners();
    bool holds(const detail::StateListenerBase* listener) const;

    int depth_ = 0;
    bool needsSorting_ = false;
    bool hasDiscarded_ = false;
    std::uint64_t clearCount_ = 0;
    std::vector<Entry> listeners_;
    std::deque<EventPointer> events_;
    EventPointer noEvent_;
};

} // namespace engine::core
