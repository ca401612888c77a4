#include "platform/stage/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/stage/Renderer.h"
#include "platform/stage/Touch.h"

namespace stage::ui {
namespace {

// How fast a container pulled past its edge springs back: the share of the gap closed per second.
constexpr float kBounceRate = 12;
constexpr float kBounceDone = 0.5f;

}  // namespace

ScrollView* ScrollView::create() {
  auto* view = new ScrollView();
  if (!view->init()) {
    delete view;
    return nullptr;
  }
  view->autorelease();
  return view;
}

ScrollView* ScrollView::create(const Size& viewSize, Node* container) {
  ScrollView* view = create();
  if (!view) return nullptr;
  view->setContentSize(viewSize);
  view->setContainer(container);
  return view;
}

void ScrollView::setContainer(Node* container) {
  inner_->removeAllChildrenWithCleanup(true);
  container_ = container;
  if (!container) return;
  container->setAnchorPoint(Vec2(0, 0));
  container->setPosition(Vec2(0, 0));
  inner_->addChild(container);
  setInnerContainerSize(container->getContentSize());
  jumpToTop();
}

bool ScrollView::init() {
  if (!Layout::init()) return false;
  inner_ = Layout::create();
  inner_->setAnchorPoint(Vec2(0, 0));
  inner_->setPropagateTouchEvents(true);
  addProtectedChild(inner_, 1, -1);
  setTouchEnabled(true);
  return true;
}

std::string ScrollView::getDescription() const { return "ScrollView"; }

void ScrollView::onSizeChanged() {
  Layout::onSizeChanged();
  if (!inner_) return;
  setInnerContainerSize(inner_->getContentSize());
}

void ScrollView::setInnerContainerSize(const Size& size) {
  const Size& view = getContentSize();
  const Size fitted(std::max(size.width, view.width), std::max(size.height, view.height));
  const float top = inner_->getPosition().y + inner_->getContentSize().height;
  inner_->setContentSize(fitted);
  const float keptTop = inner_->getContentSize().height > 0 && top > 0 ? top : view.height;
  inner_->setPosition(clamped(Vec2(inner_->getPosition().x, keptTop - fitted.height)));
}

const Size& ScrollView::getInnerContainerSize() const { return inner_->getContentSize(); }
const Vec2& ScrollView::getInnerContainerPosition() const { return inner_->getPosition(); }

void ScrollView::jumpToTop() { inner_->setPosition(Vec2(inner_->getPosition().x, lowestPosition().y)); }
void ScrollView::jumpToBottom() { inner_->setPosition(Vec2(inner_->getPosition().x, 0)); }
void ScrollView::jumpToLeft() { inner_->setPosition(Vec2(0, inner_->getPosition().y)); }

Vec2 ScrollView::lowestPosition() const {
  const Size& view = getContentSize();
  const Size& inner = inner_->getContentSize();
  return Vec2(std::min(0.0f, view.width - inner.width), std::min(0.0f, view.height - inner.height));
}

Vec2 ScrollView::clamped(const Vec2& position) const {
  const Vec2 lowest = lowestPosition();
  return Vec2(std::clamp(position.x, lowest.x, 0.0f), std::clamp(position.y, lowest.y, 0.0f));
}

void ScrollView::dragBy(const Vec2& delta) {
  Vec2 step = delta;
  if (direction_ == Direction::Vertical || direction_ == Direction::None) step.x = 0;
  if (direction_ == Direction::Horizontal || direction_ == Direction::None) step.y = 0;
  const Vec2 wanted = inner_->getPosition() + step;
  inner_->setPosition(bounceEnabled_ ? wanted : clamped(wanted));
}

void ScrollView::startBounceBack() {
  if (!bounceEnabled_ || clamped(inner_->getPosition()) == inner_->getPosition()) return;
  bouncingBack_ = true;
  scheduleUpdate();
}

void ScrollView::update(float dt) {
  if (!bouncingBack_) return;
  const Vec2 target = clamped(inner_->getPosition());
  const Vec2 gap = target - inner_->getPosition();
  if (std::fabs(gap.x) < kBounceDone && std::fabs(gap.y) < kBounceDone) {
    inner_->setPosition(target);
    bouncingBack_ = false;
    unscheduleUpdate();
    return;
  }
  inner_->setPosition(inner_->getPosition() + gap * std::min(1.0f, kBounceRate * dt));
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
  if (!Layout::onTouchBegan(touch, event)) return false;
  dragging_ = false;
  bouncingBack_ = false;
  touchStart_ = touch->getLocation();
  return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
  Layout::onTouchMoved(touch, event);
  dragBy(touch->getDelta());
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
  Layout::onTouchEnded(touch, event);
  startBounceBack();
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
  Layout::onTouchCancelled(touch, event);
  startBounceBack();
}

void ScrollView::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
  switch (event) {
    case TouchEventType::Began:
      dragging_ = false;
      bouncingBack_ = false;
      touchStart_ = touch->getLocation();
      break;
    case TouchEventType::Moved: {
      const Vec2 moved = touch->getLocation() - touchStart_;
      if (!dragging_ && std::hypot(moved.x, moved.y) > DragThreshold) {
        dragging_ = true;
        sender->setHighlighted(false);  // the press is over: its release will not click
      }
      if (dragging_) {
        sender->setHighlighted(false);
        dragBy(touch->getDelta());
      }
      break;
    }
    case TouchEventType::Ended:
    case TouchEventType::Canceled:
      if (dragging_) sender->setHighlighted(false);
      startBounceBack();
      break;
  }
  Layout::interceptTouchEvent(event, sender, touch);
}

void ScrollView::addChild(Node* child, int localZOrder, int tag) { inner_->addChild(child, localZOrder, tag); }
void ScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
  inner_->addChild(child, localZOrder, name);
}
Node* ScrollView::getChildByTag(int tag) const { return inner_->getChildByTag(tag); }
Node* ScrollView::getChildByName(const std::string& name) const { return inner_->getChildByName(name); }
const std::vector<Node*>& ScrollView::getChildren() const { return static_cast<const Node*>(inner_)->getChildren(); }
std::vector<Node*>& ScrollView::getChildren() { return inner_->getChildren(); }
std::size_t ScrollView::getChildrenCount() const { return inner_->getChildrenCount(); }
void ScrollView::removeChild(Node* child, bool cleanup) {
  if (child == container_) container_ = nullptr;
  inner_->removeChild(child, cleanup);
}
void ScrollView::removeAllChildrenWithCleanup(bool cleanup) {
  inner_->removeAllChildrenWithCleanup(cleanup);
  container_ = nullptr;
}

void ScrollView::visit(Renderer& renderer, const Mat4& parentTransform, std::uint32_t parentFlags) {
  if (!clippingEnabled_ || !isVisible()) return Layout::visit(renderer, parentTransform, parentFlags);
  const Mat4 transform = parentTransform * getNodeToParentTransform();
  const Size& size = getContentSize();
  QuadCommand mask;
  const float corners[4][2] = {{0, 0}, {size.width, 0}, {0, size.height}, {size.width, size.height}};
  for (int i = 0; i < 4; ++i) mask.vertices[i] = Vertex{corners[i][0], corners[i][1], 0, Color4B(), 0, 0};
  renderer.pushTransform(transform);
  renderer.beginStencilMask(false, 1);
  renderer.drawQuad(mask);
  renderer.beginStencilContent();
  renderer.popTransform();
  Layout::visit(renderer, parentTransform, parentFlags);
  renderer.endStencil();
}

Widget* ScrollView::createCloneInstance() { return create(); }

void ScrollView::copySpecialProperties(Widget* model) {
  Layout::copySpecialProperties(model);
  auto* view = dynamic_cast<ScrollView*>(model);
  if (!view) return;
  direction_ = view->direction_;
  bounceEnabled_ = view->bounceEnabled_;
  clippingEnabled_ = view->clippingEnabled_;
  scrollBarEnabled_ = view->scrollBarEnabled_;
  scrollBarPosition_ = view->scrollBarPosition_;
  setInnerContainerSize(view->getInnerContainerSize());
}

}  // namespace stage::ui
