#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/stage/View.h"
#include "platform/stage/gl/GLSurface.h"

namespace stage {

class Image;

// The view of the desktop: an SDL2 window with an OpenGL ES 2 context, or an offscreen
// surface of the same kind (headless). Making one installs a GL renderer in the director.
class GLView : public View {
 public:
  // Null (and a log line) when no GL ES 2 context can be had.
  static GLView* create(const std::string& title, const Size& frameSize, bool headless);
  // Makes View::create build views of this kind.
  static void installFactory(const Size& frameSize, bool headless);
  ~GLView() override;

  bool isHeadless() const override { return surface_->isHeadless(); }
  void swapBuffers() override;
  void end() override;

  // What the window reported since the last call, applied as touches and keys of the next frame.
  // Returns the events too, so the host can act on quit, minimise and restore.
  std::vector<SurfaceEvent> pollEvents();
  // Replaces the GL context with a new one (as when the app returns with a lost context):
  // the engine's programs are linked again and "event_renderer_recreated" is sent.
  bool recreateContext();
  // The next frame's pixels, read just before it is shown.
  void captureNextFrame(std::function<void(Image*)> callback);
  GLSurface* getSurface() const { return surface_.get(); }

 private:
  GLView(const std::string& title, const Size& frameSize, std::unique_ptr<GLSurface> surface);

  std::unique_ptr<GLSurface> surface_;
  std::function<void(Image*)> capture_;
};

}  // namespace stage
