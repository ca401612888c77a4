#pragma once

#include <functional>

#include "platform/stage/EventKeyboard.h"
#include "platform/stage/EventListener.h"

namespace stage {

class EventListenerKeyboard : public EventListener {
 public:
  static constexpr const char* ListenerId = "__stage_keyboard";

  static EventListenerKeyboard* create();
  bool checkAvailable() const override { return onKeyPressed || onKeyReleased; }

  std::function<void(EventKeyboard::KeyCode, Event*)> onKeyPressed;
  std::function<void(EventKeyboard::KeyCode, Event*)> onKeyReleased;

 private:
  EventListenerKeyboard() : EventListener(Type::Keyboard, ListenerId) {}
};

}  // namespace stage
