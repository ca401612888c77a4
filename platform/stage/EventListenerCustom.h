#pragma once

#include <functional>
#include <string>

#include "platform/stage/EventListener.h"

namespace stage {

class EventCustom;

// Hears the custom events of one name.
class EventListenerCustom : public EventListener {
 public:
  static EventListenerCustom* create(const std::string& eventName, std::function<void(EventCustom*)> callback);
  bool checkAvailable() const override { return static_cast<bool>(onCustomEvent); }

  std::function<void(EventCustom*)> onCustomEvent;

 private:
  explicit EventListenerCustom(const std::string& eventName) : EventListener(Type::Custom, eventName) {}
};

}  // namespace stage
