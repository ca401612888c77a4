/*
 * Opens an SDL window with an OpenGL ES 2 context, turns SDL events into the engine's own, and
 * reads pixels back. Contexts are numbered from 1 as they are made, and currentContext holds the
 * number of the current one, which lets owners of GL objects notice that theirs are gone. The
 * order in create matters: driver choice, video start, attributes, window, then context. A surface
 * owns its window and context and frees both when destroyed.
 */
#include "platform/stage/gl/GLSurface.h"

#include <GLES2/gl2.h>
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>

#include "platform/stage/Log.h"

namespace stage {
namespace {

unsigned contextsMade = 0;
unsigned currentContext = 0;

// SDL keeps these attributes globally and reads them when a window and context are made, so they
// must be set before both. The bit sizes are minimums: the driver may give more.
void setContextAttributes(const SurfaceAttributes& attributes) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.redBits);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.greenBits);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blueBits);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alphaBits);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depthBits);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencilBits);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

// Video starts once and stays up for the process: the GL driver then stays loaded, which
// keeps later contexts cheap and its own allocations attributable at exit.
bool startVideo() {
  // The static keeps the first result, so a failed start is not tried again in this process.
  static const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
  return started;
}

}  // namespace

std::unique_ptr<GLSurface> GLSurface::create(const std::string& title, int width, int height, bool headless,
                                             const SurfaceAttributes& attributes) {
  // The final 0 keeps a driver already named in the environment. SDL reads the variable when video
  // starts, so it has no effect once an earlier surface has started it.
  if (headless) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  if (!startVideo()) {
    Log::printf(Log::Error, "GLSurface: SDL video does not start: %s", SDL_GetError());
    return nullptr;
  }
  setContextAttributes(attributes);
  Uint32 flags = SDL_WINDOW_OPENGL | (headless ? Uint32(SDL_WINDOW_HIDDEN) : Uint32(SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE));
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (window == nullptr) {
    Log::printf(Log::Error, "GLSurface: no window: %s", SDL_GetError());
    return nullptr;
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (context == nullptr) {
    Log::printf(Log::Error, "GLSurface: no OpenGL ES 2 context: %s", SDL_GetError());
    // No GLSurface owns the window yet, so it has to be destroyed by hand here.
    SDL_DestroyWindow(window);
    return nullptr;
  }
  std::unique_ptr<GLSurface> surface(new GLSurface);
  surface->window_ = window;
  surface->context_ = context;
  surface->width_ = width;
  surface->height_ = height;
  surface->headless_ = headless;
  surface->generation_ = ++contextsMade;
  // SDL_GL_CreateContext also makes the new context current, so the number is recorded without a
  // call to makeCurrent.
  currentContext = surface->generation_;
  // Swaps do not wait for the display's refresh, so swapBuffers does not pace the frames.
  SDL_GL_SetSwapInterval(0);
  return surface;
}

GLSurface::~GLSurface() {
  // Another surface may have become current since; its number must then survive this destructor.
  if (currentContext == generation_) currentContext = 0;
  SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
}

unsigned GLSurface::currentGeneration() { return currentContext; }

void GLSurface::makeCurrent() {
  currentContext = generation_;
  SDL_GL_MakeCurrent(static_cast<SDL_Window*>(window_), static_cast<SDL_GLContext>(context_));
}

void GLSurface::swapBuffers() { SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_)); }

// Empties SDL's queue and returns the events in their order. mouseDown_ outlives the call, so a
// drag that spans several frames stays one touch: a began, its moves and an ended.
std::vector<SurfaceEvent> GLSurface::pollEvents() {
  std::vector<SurfaceEvent> events;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        events.push_back({SurfaceEvent::Kind::Quit});
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) {
          mouseDown_ = true;
          events.push_back({SurfaceEvent::Kind::TouchBegan, float(event.button.x), float(event.button.y)});
        }
        break;
      case SDL_MOUSEMOTION:
        // Movement without the button held is hover, which a touch screen does not have.
        if (mouseDown_)
          events.push_back({SurfaceEvent::Kind::TouchMoved, float(event.motion.x), float(event.motion.y)});
        break;
      case SDL_MOUSEBUTTONUP:
        // A release without a press seen by this window is ignored, so an ended touch always has a
        // began before it.
        if (event.button.button == SDL_BUTTON_LEFT && mouseDown_) {
          mouseDown_ = false;
          events.push_back({SurfaceEvent::Kind::TouchEnded, float(event.button.x), float(event.button.y)});
        }
        break;
      case SDL_KEYUP:
        // Taken on release, because a held key repeats its key-down event but is released once.
        if (event.key.keysym.sym == SDLK_ESCAPE) events.push_back({SurfaceEvent::Kind::BackKey});
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED)
          events.push_back({SurfaceEvent::Kind::Minimised});
        else if (event.window.event == SDL_WINDOWEVENT_RESTORED)
          events.push_back({SurfaceEvent::Kind::Restored});
        else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
          events.push_back({SurfaceEvent::Kind::Resized, float(event.window.data1), float(event.window.data2)});
        break;
      default:
        break;
    }
  }
  return events;
}

// Width and height must be positive. GL returns the bottom row first, so the rows are copied in
// reverse: with a height of 3, row 0 of the result comes from row 2 of the buffer.
std::vector<unsigned char> GLSurface::readPixels(int x, int y, int width, int height) {
  std::vector<unsigned char> bottomUp(size_t(width) * size_t(height) * 4);
  // Rows are packed without padding, which the stride of width * 4 bytes below relies on.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  std::vector<unsigned char> topDown(bottomUp.size());
  const size_t stride = size_t(width) * 4;
  for (int row = 0; row < height; ++row)
    std::copy_n(&bottomUp[size_t(height - 1 - row) * stride], stride, &topDown[size_t(row) * stride]);
  return topDown;
}

}  // namespace stage
