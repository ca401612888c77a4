/*
 * Feeds synthetic SDL mouse and key events through GLView and checks what touch and keyboard
 * listeners hear. Events wait in SDL's queue until pollEvents reads them, and the results are
 * compared after one further frame. All listeners append to one list, so the order across mouse
 * and keyboard is checked as well.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/stage/EventDispatcher.h"
#include "platform/stage/EventKeyboard.h"
#include "platform/stage/EventListenerKeyboard.h"
#include "platform/stage/EventListenerTouchOneByOne.h"
#include "platform/stage/Touch.h"
#include "platform/stage/gl/GLView.h"
#include "tests/platform/stage/gl/OffscreenStage.h"

namespace stage {
namespace {

// Motion and button events keep their coordinates in different members of the SDL_Event union, so
// the type decides which one is filled.
void pushMouse(Uint32 type, int x, int y) {
  SDL_Event event{};
  event.type = type;
  if (type == SDL_MOUSEMOTION) {
    event.motion.x = x, event.motion.y = y;
  } else {
    event.button.button = SDL_BUTTON_LEFT, event.button.x = x, event.button.y = y;
  }
  SDL_PushEvent(&event);
}

TEST(GLViewTest, TheMouseBecomesTouchesAndEscapeTheBackKey) {
  OffscreenStage stage;
  if (!stage.ready()) GTEST_SKIP() << "no OpenGL ES 2 context here";
  std::vector<std::string> heard;
  auto* touches = EventListenerTouchOneByOne::create();
  touches->onTouchBegan = [&heard](Touch* touch, Event*) {
    heard.push_back("began " + std::to_string(int(touch->getLocation().x)) + "," +
                    std::to_string(int(touch->getLocation().y)));
    // Returning true claims the touch, so the listener goes on to hear its move and its end.
    return true;
  };
  touches->onTouchMoved = [&heard](Touch*, Event*) { heard.push_back("moved"); };
  touches->onTouchEnded = [&heard](Touch*, Event*) { heard.push_back("ended"); };
  stage.scene()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, stage.scene());
  auto* keys = EventListenerKeyboard::create();
  keys->onKeyReleased = [&heard](EventKeyboard::KeyCode code, Event*) {
    heard.push_back("key " + std::to_string(int(code)));
  };
  stage.scene()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, stage.scene());

  // Frame pixels (top-left origin, two per point) to design points (bottom-left origin).
  pushMouse(SDL_MOUSEMOTION, 10, 10);  // no button held: not a touch
  // Pixel (200, 440) is point (100, 220) from the top; in a design 320 points high that is 100
  // from the bottom, hence "began 100,100".
  pushMouse(SDL_MOUSEBUTTONDOWN, 200, 440);
  pushMouse(SDL_MOUSEMOTION, 210, 440);
  pushMouse(SDL_MOUSEBUTTONUP, 220, 440);
  SDL_Event key{};
  key.type = SDL_KEYUP;
  key.key.keysym.sym = SDLK_ESCAPE;
  SDL_PushEvent(&key);
  // The queue must be read before the step, and all the pushed events are handled in this one
  // call.
  stage.view()->pollEvents();
  stage.kit().step();
  EXPECT_EQ(heard, (std::vector<std::string>{"began 100,100", "moved", "ended", "key 6"}));
}

}  // namespace
}  // namespace stage
