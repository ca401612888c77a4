#pragma once

#include <functional>
#include <string>

#include "platform/stage/RefPtr.h"

namespace stage {
class EventCustom;
class EventDispatcher;
class EventListenerCustom;
} // namespace stage

namespace store {

// Holds one custom-event listener of the engine's dispatcher for as long as it lives.
class EventListenerProxy {
public:
    EventListenerProxy(const std::string& eventName, const std::function<void(stage::EventCustom*)>& callback);
    ~EventListenerProxy();
    EventListenerProxy(const EventListenerProxy&) = delete;
    EventListenerProxy& operator=(const EventListenerProxy&) = delete;

private:
    // The dispatcher it registered with, kept so that the removal reaches that one even after
    // the director was replaced.
    stage::RefPtr<stage::EventDispatcher> dispatcher_;
    stage::RefPtr<stage::EventListenerCustom> listener_;
};

} // namespace store
