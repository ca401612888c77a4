/*
 * Checks how single SDL events are translated into keyboard input, and how queued ones reach the
 * edit box that has the focus. The second test goes through SDL's own queue: events are pushed,
 * deliver passes them on, and followFocus switches SDL's text input to match the focus.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "host/desktop/DesktopKeyboard.h"
#include "platform/stage/Scene.h"
#include "platform/stage/gl/Scale9Sprite.h"
#include "platform/stage/testkit/StageTestKit.h"
#include "platform/stage/ui/EditBox.h"

namespace host {
namespace {

using stage::ui::EditBox;

// The event starts zeroed and at most one byte less than the buffer is copied, so the text keeps
// its closing zero and longer text is cut.
SDL_Event typed(const char* text) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  std::strncpy(event.text.text, text, sizeof event.text.text - 1);
  return event;
}

// A repeat of 0 is a fresh press; a non-zero one marks the events sent while a key is held down.
SDL_Event key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
  SDL_Event event{};
  event.type = type;
  event.key.keysym.sym = sym;
  event.key.repeat = repeat;
  return event;
}

TEST(DesktopKeyboardTest, TranslatesTypedTextBackspaceAndReturnOnly) {
  using Kind = KeyboardInput::Kind;
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  // An empty optional means that the event gives no input.
  const struct {
    SDL_Event event;
    std::optional<KeyboardInput> input;
    const char* what;
  } cases[] = {
      {typed("a"), KeyboardInput{Kind::Text, "a"}, "a letter"},
      {typed("\xE1\xBA\xBF"), KeyboardInput{Kind::Text, "\xE1\xBA\xBF"}, "a UTF-8 character as typed"},
      {key(SDL_KEYDOWN, SDLK_BACKSPACE), KeyboardInput{Kind::DeleteBackward, {}}, "backspace"},
      {key(SDL_KEYDOWN, SDLK_BACKSPACE, 1), KeyboardInput{Kind::DeleteBackward, {}}, "a held backspace goes on"},
      {key(SDL_KEYDOWN, SDLK_RETURN), KeyboardInput{Kind::Return, {}}, "return"},
      {key(SDL_KEYDOWN, SDLK_KP_ENTER), KeyboardInput{Kind::Return, {}}, "the keypad's enter"},
      {key(SDL_KEYDOWN, SDLK_RETURN, 1), std::nullopt, "a held return enters one line"},
      {key(SDL_KEYUP, SDLK_RETURN), std::nullopt, "a release"},
      {key(SDL_KEYDOWN, SDLK_a), std::nullopt, "a letter's key: its text comes as text input"},
      {motion, std::nullopt, "the mouse"},
  };
  for (const auto& c : cases) EXPECT_EQ(translateKeyboardEvent(c.event), c.input) << c.what;
}

class Recorder : public stage::ui::EditBoxDelegate {
 public:
  void editBoxReturn(EditBox* box) override { lines.push_back(box->getText()); }
  std::vector<std::string> lines;
};

TEST(DesktopKeyboardTest, KeysQueuedByTheWindowReachTheFocusedBoxAndTextInputFollowsTheFocus) {
  stage::StageTestKit kit;
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  stage::Scene* scene = stage::Scene::create();
  EditBox* box = EditBox::create({200, 40}, stage::Scale9Sprite::create());
  Recorder recorder;
  box->setDelegate(&recorder);
  scene->addChild(box);
  kit.runScene(scene);
  {
    // The inner block destroys the keyboard before the video subsystem is shut down below.
    DesktopKeyboard keyboard;
    EXPECT_FALSE(SDL_IsTextInputActive()) << "no box has the focus";
    // Delivered while no box has the focus, this text must be dropped and not kept for the box
    // that opens next.
    SDL_Event unfocused = typed("lost");
    SDL_PushEvent(&unfocused);
    keyboard.deliver();

    box->openKeyboard();
    keyboard.followFocus();
    EXPECT_TRUE(SDL_IsTextInputActive());
    // The x is deleted again and a 0 added, so "add money 50" ends as "add money 500". Return
    // closes the box, so the text after it in the same batch must not arrive.
    for (SDL_Event event : {typed("add money 50"), typed("x"), key(SDL_KEYDOWN, SDLK_BACKSPACE), typed("0"),
                            key(SDL_KEYDOWN, SDLK_RETURN), typed("after return")}) {
      SDL_PushEvent(&event);
    }
    keyboard.deliver();
    keyboard.followFocus();
    EXPECT_EQ(recorder.lines, std::vector<std::string>{"add money 500"});
    EXPECT_EQ(box->getText(), "add money 500") << "nothing typed once return closed the box";
    EXPECT_FALSE(SDL_IsTextInputActive());
  }
  // SDL's queue is shared by the whole process, so leftovers are cleared before other tests use
  // it.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace host
