/*
 * Maps frame pixels to design points and turns platform touches and keys into engine events. A
 * change of frame or design size recomputes the scales and the viewport, which the coordinate
 * conversion then uses. Input isn't dispatched on arrival but queued with the director, and a
 * delivered touch is tracked by id from its began to its end. The factory and the surface
 * attributes are shared by all views behind a mutex.
 */
#include "platform/stage/View.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "platform/stage/Director.h"
#include "platform/stage/EventDispatcher.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/Touch.h"

namespace stage {
namespace {

struct ViewSettings {
  std::mutex mutex;
  View::Factory factory;
  SurfaceAttributes attributes;
};

ViewSettings& settings() {
  static ViewSettings shared;
  return shared;
}

}  // namespace

class HeadlessView : public View {
 public:
  HeadlessView(const std::string& title, const Size& frameSize) : View(title, frameSize) {}
};

View* View::create(const std::string& title) {
  Factory factory;
  {
    std::lock_guard lock(settings().mutex);
    // Copied under the lock but called outside it: the mutex isn't recursive, so a factory that
    // reads the surface attributes would otherwise lock it twice.
    factory = settings().factory;
  }
  return factory ? factory(title) : createHeadless(title, {960, 640});
}

View* View::createHeadless(const std::string& title, const Size& frameSize) {
  auto* view = new HeadlessView(title, frameSize);
  view->autorelease();
  return view;
}

void View::setFactory(Factory factory) {
  std::lock_guard lock(settings().mutex);
  settings().factory = std::move(factory);
}

void View::setSurfaceAttributes(const SurfaceAttributes& attributes) {
  std::lock_guard lock(settings().mutex);
  settings().attributes = attributes;
}

SurfaceAttributes View::getSurfaceAttributes() {
  std::lock_guard lock(settings().mutex);
  return settings().attributes;
}

View::View(std::string title, const Size& frameSize)
    : title_(std::move(title)), frameSize_(frameSize), requestedDesignSize_(frameSize), designSize_(frameSize) {
  updateDesignResolution();
}

View::~View() {
  for (auto& [id, touch] : touches_) touch->release();
}

void View::setFrameSize(const Size& frameSize) {
  frameSize_ = frameSize;
  updateDesignResolution();
}

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
  requestedDesignSize_ = {width, height};
  policy_ = policy;
  updateDesignResolution();
}

void View::updateDesignResolution() {
  // Starts from the requested size, since two policies overwrite the design size and repeated
  // frame changes would build on the earlier result.
  designSize_ = requestedDesignSize_;
  if (designSize_.width <= 0.0f || designSize_.height <= 0.0f) return;
  scaleX_ = frameSize_.width / designSize_.width;
  scaleY_ = frameSize_.height / designSize_.height;
  // With a 960 x 640 frame and a 320 x 320 design the scales begin as 3 and 2. NoBorder takes 3,
  // for a 960 x 960 viewport at y -160; ShowAll takes 2, for 640 x 640 at x 160. FixedHeight keeps
  // 2 and widens the design to 480; FixedWidth keeps 3 and makes the height 214, rounded up from
  // 213.3.
  switch (policy_) {
    case ResolutionPolicy::ExactFit:
      break;
    case ResolutionPolicy::NoBorder:
      scaleX_ = scaleY_ = std::max(scaleX_, scaleY_);
      break;
    case ResolutionPolicy::ShowAll:
      scaleX_ = scaleY_ = std::min(scaleX_, scaleY_);
      break;
    case ResolutionPolicy::FixedHeight:
      scaleX_ = scaleY_;
      designSize_.width = std::ceil(frameSize_.width / scaleX_);
      break;
    case ResolutionPolicy::FixedWidth:
      scaleY_ = scaleX_;
      designSize_.height = std::ceil(frameSize_.height / scaleY_);
      break;
  }
  const float viewportWidth = designSize_.width * scaleX_;
  const float viewportHeight = designSize_.height * scaleY_;
  viewport_ = {(frameSize_.width - viewportWidth) / 2.0f, (frameSize_.height - viewportHeight) / 2.0f, viewportWidth,
               viewportHeight};
}

Size View::getVisibleSize() const {
  if (policy_ == ResolutionPolicy::NoBorder) return {frameSize_.width / scaleX_, frameSize_.height / scaleY_};
  return designSize_;
}

Vec2 View::getVisibleOrigin() const {
  if (policy_ != ResolutionPolicy::NoBorder) return {};
  const Size visible = getVisibleSize();
  // The overflow is split evenly, so the visible part starts at half the hidden amount: 320 high
  // with 213.3 visible gives 53.3.
  return {(designSize_.width - visible.width) / 2.0f, (designSize_.height - visible.height) / 2.0f};
}

Vec2 View::frameToDesign(float frameX, float frameY) const {
  // Subtracting from the frame height flips y before the viewport offset comes off: with a 640 x
  // 640 viewport at x 160 and scale 2, pixel (160, 640) becomes (0, 0).
  return {(frameX - viewport_.origin.x) / scaleX_, (frameSize_.height - frameY - viewport_.origin.y) / scaleY_};
}

void View::handleTouch(EventTouch::EventCode code, int id, float frameX, float frameY) {
  touchAt(code, id, frameToDesign(frameX, frameY));
}

void View::touchAt(EventTouch::EventCode code, int id, const Vec2& designPoint) {
  // The queued call holds a reference, so the view lives until the touch is delivered.
  RefPtr<View> self(this);
  Director::getInstance()->queueInput([self, code, id, designPoint] { self->deliverTouch(code, id, designPoint); });
}

void View::deliverTouch(EventTouch::EventCode code, int id, const Vec2& designPoint) {
  auto found = touches_.find(id);
  if (code == EventTouch::EventCode::Began) {
    if (found != touches_.end()) return;  // the platform repeated a began: keep the first
    auto* touch = new Touch();
    touch->start(id, designPoint);
    found = touches_.emplace(id, touch).first;
  } else {
    if (found == touches_.end()) return;  // moves and ends of unknown touches are ignored
    found->second->moveTo(designPoint);
  }
  // Keeps the touch alive through the dispatch, as an ended or cancelled touch gives up the map's
  // reference first. Its id is then already free for a new began while listeners run.
  RefPtr<Touch> touch(found->second);
  if (code == EventTouch::EventCode::Ended || code == EventTouch::EventCode::Cancelled) {
    touches_.erase(found);
    touch->release();
  }
  auto* event = new EventTouch(code, {touch.get()});
  Director::getInstance()->getEventDispatcher()->dispatchEvent(event);
  event->release();
}

void View::handleKey(EventKeyboard::KeyCode keyCode, bool pressed) {
  Director::getInstance()->queueInput([keyCode, pressed] {
    auto* event = new EventKeyboard(keyCode, pressed);
    Director::getInstance()->getEventDispatcher()->dispatchEvent(event);
    event->release();
  });
}

}  // namespace stage
