/*
 * Keeps a queue of owned events and a priority list of borrowed listeners, and walks the list once
 * per event. Events enter through pushEvent and leave from the front, either to the listeners or
 * to an enumerating function. A depth counter marks running dispatches: while it is above zero the
 * list is neither extended, sorted nor shortened, because the walk goes by index. Listeners
 * destroyed in that time leave null entries, which are erased when the depth returns to zero.
 */
#include "engine/core/EventDispatcher.h"

#include <algorithm>

namespace engine::core {

// Counts one dispatch for as long as it lives, so the depth also drops when a listener throws.
class EventDispatcher::DispatchScope {
public:
    explicit DispatchScope(EventDispatcher& dispatcher) : dispatcher_(dispatcher) { ++dispatcher_.depth_; }
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;
    ~DispatchScope() {
        --dispatcher_.depth_;
        // A listener may dispatch again from inside a dispatch. At depth 2 the outer walk still
        // relies on its index, so only the outermost scope compacts.
        if (dispatcher_.depth_ == 0) {
            dispatcher_.compactListeners();
        }
    }

private:
    EventDispatcher& dispatcher_;
};

// Listeners may outlive the dispatcher, so their back pointers are cleared to keep them from
// reaching a destroyed object.
EventDispatcher::~EventDispatcher() {
    for (auto& [priority, listener] : listeners_) {
        if (listener != nullptr) {
            listener->dispatcher_ = nullptr;
        }
    }
}

void EventDispatcher::addListener(detail::StateListenerBase* listener, int priority) {
    if (listener == nullptr || isDispatching()) {
        return;
    }
    // A listener belongs to one dispatcher at a time.
    if (listener->dispatcher_ != nullptr && listener->dispatcher_ != this) {
        return;
    }
    listener->dispatcher_ = this;
    // Duplicates are not filtered: a listener added twice has two entries and is called twice per
    // event.
    listeners_.emplace_back(priority, listener);
    needsSorting_ = true;
}

void EventDispatcher::removeListener(detail::StateListenerBase* listener) {
    if (listener == nullptr || isDispatching()) {
        return;
    }
    needsSorting_ = true;
    auto found = std::find_if(listeners_.begin(), listeners_.end(),
                              [listener](const Entry& entry) { return entry.second == listener; });
    if (found == listeners_.end()) {
        return;
    }
    listeners_.erase(found);
    // Only one entry was erased, so the back pointer stays while a duplicate remains.
    if (!holds(listener)) {
        listener->dispatcher_ = nullptr;
    }
}

bool EventDispatcher::isRegistered(const detail::StateListenerBase* listener) const {
    return listener != nullptr && holds(listener);
}

bool EventDispatcher::holds(const detail::StateListenerBase* listener) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [listener](const Entry& entry) { return entry.second == listener; });
}

// Unlike removeListener, this works during a dispatch and drops every entry of the listener, since
// the object must not be reached again.
void EventDispatcher::discardListener(detail::StateListenerBase& listener) {
    listener.dispatcher_ = nullptr;
    if (isDispatching()) {
        // The running dispatch walks the list by index: blank the entries now
        // and erase them when the outermost dispatch ends.
        for (auto& entry : listeners_) {
            if (entry.second == &listener) {
                entry.second = nullptr;
                hasDiscarded_ = true;
            }
        }
        return;
    }
    std::erase_if(listeners_, [&listener](const Entry& entry) { return entry.second == &listener; });
}

void EventDispatcher::compactListeners() {
    if (!hasDiscarded_) {
        return;
    }
    std::erase_if(listeners_, [](const Entry& entry) { return entry.second == nullptr; });
    hasDiscarded_ = false;
}

void EventDispatcher::sortListeners() {
    // Higher numbers come first, and the stable sort keeps equal priorities in their list order:
    // 5a, 9, 5b becomes 9, 5a, 5b.
    std::stable_sort(listeners_.begin(), listeners_.end(),
                     [](const Entry& left, const Entry& right) { return left.first > right.first; });
    needsSorting_ = false;
}

void EventDispatcher::pushEvent(EventPointer event) {
    if (event) {
        events_.push_back(std::move(event));
    }
}

void EventDispatcher::pushEvents(StateEventVector events) {
    for (auto& event : events) {
        pushEvent(std::move(event));
    }
}

const EventDispatcher::EventPointer& EventDispatcher::getNextEvent() const {
    // The result is a reference, so an empty queue needs a lasting null pointer to refer to. Any
    // change to the queue may invalidate the reference.
    return events_.empty() ? noEvent_ : events_.front();
}

void EventDispatcher::dispatchEvent(const detail::StateEventBase& event) {
    // Sorting is put off until an event needs it, so a run of registrations costs one sort. A
    // nested dispatch must not reorder the list under the outer walk.
    if (needsSorting_ && !isDispatching()) {
        sortListeners();
    }
    DispatchScope scope(*this);
    // Registration is frozen during a dispatch, so the size stays put; entries
    // of destroyed listeners turn null.
    for (std::size_t index = 0; index < listeners_.size(); ++index) {
        detail::StateListenerBase* listener = listeners_[index].second;
        if (listener != nullptr && event.canDispatch(listener)) {
            event.dispatch(listener);
        }
    }
}

bool EventDispatcher::enumerateEvents(const Enumerator& function) {
    while (!events_.empty()) {
        // Taking the event out first keeps it alive even if the function clears the queue.
        EventPointer event = std::move(events_.front());
        events_.pop_front();
        const std::uint64_t clearsBefore = clearCount_;
        if (!function(*event)) {
            // Put the event back where it was, unless the queue was cleared
            // meanwhile (the event would have gone with it).
            if (clearCount_ == clearsBefore) {
                // With A, B queued, refusing A restores A, B, and anything pushed meanwhile stays
                // behind them.
                events_.push_front(std::move(event));
            }
            return false;
        }
    }
    return false;
}

void EventDispatcher::dispatchEvents(const Filter& filter) {
    while (!events_.empty()) {
        // A refused event stays at the front and blocks those behind it, which preserves event
        // order.
        if (filter && !filter(*events_.front())) {
            return;
        }
        // Ownership moves to this local before the call, so listeners may push or clear events
        // freely. Events they push are handled by this same loop.
        const EventPointer event = std::move(events_.front());
        events_.pop_front();
        dispatchEvent(*event);
    }
}

void EventDispatcher::clearEvents(const Filter& filter) {
    // Counted even when nothing is removed, so enumerateEvents notices a clear made while its
    // event was out of the queue.
    ++clearCount_;
    // Clearing stops at the first event the filter rejects; later matches stay queued.
    while (!events_.empty() && (!filter || filter(*events_.front()))) {
        events_.pop_front();
    }
}

} // namespace engine::core
