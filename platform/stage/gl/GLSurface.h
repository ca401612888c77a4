#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/stage/SurfaceAttributes.h"

namespace stage {

// What the desktop window reports between frames, already in the engine's terms.
struct SurfaceEvent {
  enum class Kind { Quit, TouchBegan, TouchMoved, TouchEnded, BackKey, Minimised, Restored, Resized };
  Kind kind;
  float x = 0;  // frame pixels, origin at the top-left corner (Resized: the new width)
  float y = 0;  // (Resized: the new height)
};

// An SDL2 window (or an offscreen surface under SDL_VIDEODRIVER=offscreen) with a
// current OpenGL ES 2 context.
class GLSurface {
 public:
  static std::unique_ptr<GLSurface> create(const std::string& title, int width, int height, bool headless,
                                           const SurfaceAttributes& attributes);
  ~GLSurface();

  GLSurface(const GLSurface&) = delete;
  GLSurface& operator=(const GLSurface&) = delete;

  int getWidth() const { return width_; }
  int getHeight() const { return height_; }
  bool isHeadless() const { return headless_; }
  void makeCurrent();
  void swapBuffers();
  std::vector<SurfaceEvent> pollEvents();

  // Counts the GL contexts made in this process; 0 while none is current. GL objects
  // remember the number of the context they were made in and are rebuilt in a new one.
  static unsigned currentGeneration();

  // Reads the current frame buffer as RGBA, top row first.
  static std::vector<unsigned char> readPixels(int x, int y, int width, int height);

 private:
  GLSurface() = default;

  void* window_ = nullptr;
  void* context_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  bool headless_ = false;
  bool mouseDown_ = false;
  unsigned generation_ = 0;
};

}  // namespace stage
