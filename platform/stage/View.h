#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/stage/EventKeyboard.h"
#include "platform/stage/EventTouch.h"
#include "platform/stage/Rect.h"
#include "platform/stage/Ref.h"
#include "platform/stage/ResolutionPolicy.h"
#include "platform/stage/Size.h"
#include "platform/stage/SurfaceAttributes.h"
#include "platform/stage/Vec2.h"

namespace stage {

class Touch;

// The surface the engine draws on: its frame size in pixels, the design resolution and how it
// fits, and the entry point of touches and keys. This base is headless; the desktop host
// derives its window from it and installs a factory so that `create` makes windows.
class View : public Ref {
 public:
  using Factory = std::function<View*(const std::string& title)>;

  // A view made by the installed factory, or a headless one of 960 x 640 pixels.
  static View* create(const std::string& title);
  static View* createHeadless(const std::string& title, const Size& frameSize);
  static void setFactory(Factory factory);
  static void setSurfaceAttributes(const SurfaceAttributes& attributes);
  static SurfaceAttributes getSurfaceAttributes();

  ~View() override;
  const std::string& getTitle() const { return title_; }
  virtual bool isHeadless() const { return true; }
  virtual void swapBuffers() {}
  virtual void end() {}

  void setFrameSize(const Size& frameSize);
  const Size& getFrameSize() const { return frameSize_; }
  void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
  // The design resolution after the policy (the fixed-height policy widens it to the frame).
  const Size& getDesignResolutionSize() const { return designSize_; }
  ResolutionPolicy getResolutionPolicy() const { return policy_; }
  Size getVisibleSize() const;
  Vec2 getVisibleOrigin() const;
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }
  // Where the design resolution lands in the frame, in pixels from the lower left corner.
  const Rect& getViewport() const { return viewport_; }
  // A frame pixel (origin at the top left, y down) in design points.
  Vec2 frameToDesign(float frameX, float frameY) const;

  // Input from the platform, in frame pixels. It is delivered in the input step of the next frame.
  void handleTouch(EventTouch::EventCode code, int id, float frameX, float frameY);
  void handleKey(EventKeyboard::KeyCode keyCode, bool pressed);
  // The same at a point in design points (used by the test kit).
  void touchAt(EventTouch::EventCode code, int id, const Vec2& designPoint);

 protected:
  View(std::string title, const Size& frameSize);

 private:
  void updateDesignResolution();
  void deliverTouch(EventTouch::EventCode code, int id, const Vec2& designPoint);

  std::string title_;
  Size frameSize_;
  Size requestedDesignSize_;
  Size designSize_;
  ResolutionPolicy policy_ = ResolutionPolicy::ShowAll;
  float scaleX_ = 1.0f;
  float scaleY_ = 1.0f;
  Rect viewport_;
  std::map<int, Touch*> touches_;
};

}  // namespace stage
