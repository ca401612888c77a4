#pragma once

#include <SDL2/SDL.h>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace host {

// A key of the desktop keyboard as the engine's edit box takes it.
struct KeyboardInput {
  enum class Kind { Text, DeleteBackward, Return };
  Kind kind;
  std::string text;  // the typed UTF-8 text, for Text
  bool operator==(const KeyboardInput&) const = default;
};

// What an SDL event means for the edit box: typed text, backspace, return (or the keypad's
// enter); nothing for every other event, key releases and a held return's repeats.
std::optional<KeyboardInput> translateKeyboardEvent(const SDL_Event& event);

// Feeds what is typed in the window to the focused edit box (`stage::ui::EditBox::getFocused()`)
// and keeps SDL's text input on exactly while a box is focused. It watches SDL's events as they
// are queued, so the window's own polling goes on as before; make it once SDL's video runs.
class DesktopKeyboard {
 public:
  DesktopKeyboard();
  ~DesktopKeyboard();
  DesktopKeyboard(const DesktopKeyboard&) = delete;
  DesktopKeyboard& operator=(const DesktopKeyboard&) = delete;

  // Hands the keys met since the last call to the focused box, in the order they were typed.
  void deliver();
  // Starts SDL's text input when a box took the focus, stops it when none has it.
  void followFocus();

 private:
  static int watch(void* self, SDL_Event* event);
  void take(const SDL_Event& event);

  std::mutex mutex_;  // SDL may queue events from another thread
  std::vector<KeyboardInput> pending_;
};

}  // namespace host
