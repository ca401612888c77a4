#pragma once

#include "platform/stage/Event.h"

namespace stage {

// A key pressed or released. The device back key is code 6 (Escape on the desktop).
class EventKeyboard : public Event {
 public:
  enum class KeyCode : int { None = 0, Back = 6 };

  EventKeyboard(KeyCode keyCode, bool pressed) : Event(Type::Keyboard), keyCode_(keyCode), pressed_(pressed) {}
  KeyCode getKeyCode() const { return keyCode_; }
  bool isPressed() const { return pressed_; }

 private:
  KeyCode keyCode_;
  bool pressed_;
};

}  // namespace stage
