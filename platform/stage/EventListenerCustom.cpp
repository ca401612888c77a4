#include "platform/stage/EventListenerCustom.h"

namespace stage {

EventListenerCustom* EventListenerCustom::create(const std::string& eventName,
                                                 std::function<void(EventCustom*)> callback) {
  auto* listener = new EventListenerCustom(eventName);
  listener->onCustomEvent = std::move(callback);
  listener->autorelease();
  return listener;
}

}  // namespace stage
