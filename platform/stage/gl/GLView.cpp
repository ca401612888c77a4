/*
 * Joins an SDL surface to the engine's view: it makes the surface, installs a GLRenderer in the
 * director, forwards window events as touches and keys, and finishes and swaps frames. The host is
 * expected to poll events between frames and swap after drawing. A requested capture is served
 * inside swapBuffers, while the finished frame can still be read. recreateContext changes only the
 * surface; the renderer stays and makes new buffers once it sees the new context number.
 */
#include "platform/stage/gl/GLView.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

#include "platform/stage/Director.h"
#include "platform/stage/EventDispatcher.h"
#include "platform/stage/EventKeyboard.h"
#include "platform/stage/EventTouch.h"
#include "platform/stage/gl/GLProgramCache.h"
#include "platform/stage/gl/GLRenderer.h"
#include "platform/stage/gl/Image.h"

namespace stage {
namespace {

SurfaceAttributes toSurfaceAttributes(SurfaceAttributes asked) {
  // Raises a smaller request, such as 0, to 8 and leaves a larger one alone.
  asked.stencilBits = std::max(asked.stencilBits, 8);  // clipping needs it
  return asked;
}

}  // namespace

GLView* GLView::create(const std::string& title, const Size& frameSize, bool headless) {
  // The size is rounded to whole pixels: 1279.6 becomes 1280. The surface comes first, so a
  // failure returns before the director's renderer is replaced.
  auto surface = GLSurface::create(title, int(std::lround(frameSize.width)), int(std::lround(frameSize.height)),
                                   headless, toSurfaceAttributes(View::getSurfaceAttributes()));
  if (surface == nullptr) return nullptr;
  auto* view = new GLView(title, frameSize, std::move(surface));
  Director::getInstance()->setRenderer(std::make_unique<GLRenderer>());
  view->autorelease();
  return view;
}

void GLView::installFactory(const Size& frameSize, bool headless) {
  // The lambda outlives this call, so it captures the size and the flag by value. When no GL view
  // can be made, it falls back to a headless view instead of returning null.
  View::setFactory([frameSize, headless](const std::string& title) -> View* {
    if (View* view = create(title, frameSize, headless)) return view;
    return View::createHeadless(title, frameSize);
  });
}

GLView::GLView(const std::string& title, const Size& frameSize, std::unique_ptr<GLSurface> surface)
    : View(title, frameSize), surface_(std::move(surface)) {}

GLView::~GLView() = default;

void GLView::swapBuffers() {
  if (capture_) {
    auto callback = std::move(capture_);
    // Cleared before the callback runs, so the callback may ask for another capture without losing
    // it. The assignment is needed because a moved-from std::function has no specified state.
    capture_ = nullptr;
    const int width = surface_->getWidth(), height = surface_->getHeight();
    // Must come before the swap, after which the back buffer's contents are undefined.
    std::vector<unsigned char> pixels = GLSurface::readPixels(0, 0, width, height);
    auto* image = Image::create();
    image->initWithRawData(pixels.data(), width, height);
    // The image is autoreleased, so a callback that wants to keep it must retain it.
    callback(image);
  }
  // An offscreen surface swaps nothing: unless the frame is finished here, a software driver
  // keeps every frame's commands (and the vertex data they hold) queued, and its memory grows
  // frame by frame.
  glFinish();
  surface_->swapBuffers();
}

void GLView::end() {}

// One request is held at a time: a second call before the next swap replaces the first.
void GLView::captureNextFrame(std::function<void(Image*)> callback) { capture_ = std::move(callback); }

std::vector<SurfaceEvent> GLView::pollEvents() {
  std::vector<SurfaceEvent> events = surface_->pollEvents();
  for (const SurfaceEvent& event : events) {
    switch (event.kind) {
      case SurfaceEvent::Kind::TouchBegan:
        // The mouse is a single pointer, so its touches share the id 0.
        handleTouch(EventTouch::EventCode::Began, 0, event.x, event.y);
        break;
      case SurfaceEvent::Kind::TouchMoved:
        handleTouch(EventTouch::EventCode::Moved, 0, event.x, event.y);
        break;
      case SurfaceEvent::Kind::TouchEnded:
        handleTouch(EventTouch::EventCode::Ended, 0, event.x, event.y);
        break;
      case SurfaceEvent::Kind::BackKey:
        // The surface reports the key once, on release, so the press and the release are both sent
        // here.
        handleKey(EventKeyboard::KeyCode::Back, true);
        handleKey(EventKeyboard::KeyCode::Back, false);
        break;
      case SurfaceEvent::Kind::Resized:
        // The design resolution keeps its policy: with a fixed height the width follows the window.
        if (event.x > 0 && event.y > 0) setFrameSize(Size(event.x, event.y));
        break;
      // Quit, minimise and restore are not handled here and reach the caller in the returned list.
      default:
        break;
    }
  }
  return events;
}

bool GLView::recreateContext() {
  // Both values are read before the reset, since the headless flag lives in the old surface.
  const Size frame = getFrameSize();
  const bool headless = surface_->isHeadless();
  surface_.reset();
  surface_ = GLSurface::create(getTitle(), int(std::lround(frame.width)), int(std::lround(frame.height)), headless,
                               toSurfaceAttributes(View::getSurfaceAttributes()));
  if (surface_ == nullptr) return false;
  // The programs are linked before the event goes out, so listeners that rebuild their own GL
  // objects can already use them. A failed surface returns before either step.
  GLProgramCache::getInstance()->reloadDefaultGLPrograms();
  Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(Director::EventRendererRecreated);
  return true;
}

}  // namespace stage
