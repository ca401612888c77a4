/*
 * Turns SDL key events into edits of the focused edit box in two stages. An event watch translates
 * and queues them as SDL adds them, on whichever thread that is; `deliver` later empties the queue
 * into the box. The mutex guards the queue alone, and `followFocus` is a separate call that
 * matches SDL's text input to the focus.
 */
#include "host/desktop/DesktopKeyboard.h"

#include "platform/stage/ui/EditBox.h"

namespace host {

using stage::ui::EditBox;

std::optional<KeyboardInput> translateKeyboardEvent(const SDL_Event& event) {
  // Letters come from text events alone; taking them from key presses too would enter them twice.
  if (event.type == SDL_TEXTINPUT) return KeyboardInput{KeyboardInput::Kind::Text, event.text.text};
  if (event.type != SDL_KEYDOWN) return std::nullopt;
  switch (event.key.keysym.sym) {
    case SDLK_BACKSPACE:
      return KeyboardInput{KeyboardInput::Kind::DeleteBackward, {}};
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      // One press is one line: a held key must not enter the next, empty one.
      if (event.key.repeat != 0) return std::nullopt;
      return KeyboardInput{KeyboardInput::Kind::Return, {}};
    default:
      return std::nullopt;
  }
}

DesktopKeyboard::DesktopKeyboard() {
  SDL_AddEventWatch(&DesktopKeyboard::watch, this);
  followFocus();
}

DesktopKeyboard::~DesktopKeyboard() { SDL_DelEventWatch(&DesktopKeyboard::watch, this); }

int DesktopKeyboard::watch(void* self, SDL_Event* event) {
  static_cast<DesktopKeyboard*>(self)->take(*event);
  return 1;
}

void DesktopKeyboard::take(const SDL_Event& event) {
  if (std::optional<KeyboardInput> input = translateKeyboardEvent(event)) {
    std::lock_guard<std::mutex> lock(mutex_);
    pending_.push_back(std::move(*input));
  }
}

void DesktopKeyboard::deliver() {
  std::vector<KeyboardInput> inputs;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Swapping frees the lock before a box runs, so an event queued meanwhile can still enter
    // `take`.
    inputs.swap(pending_);
  }
  for (const KeyboardInput& input : inputs) {
    EditBox* box = EditBox::getFocused();  // asked each time: a return closes the box
    // Input without a focused box is dropped, not kept for the next one.
    if (box == nullptr) continue;
    switch (input.kind) {
      case KeyboardInput::Kind::Text:
        box->insertText(input.text);
        break;
      case KeyboardInput::Kind::DeleteBackward:
        box->deleteBackward();
        break;
      case KeyboardInput::Kind::Return:
        box->pressReturn();
        break;
    }
  }
}

void DesktopKeyboard::followFocus() {
  const bool editing = EditBox::getFocused() != nullptr;
  if (editing && !SDL_IsTextInputActive()) SDL_StartTextInput();
  if (!editing && SDL_IsTextInputActive()) SDL_StopTextInput();
}

}  // namespace host
