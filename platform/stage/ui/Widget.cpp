/*
 * Gives a node touch input, press states, relative layout and privately owned parts. A touch
 * passes from the listener to the onTouch methods, which update the highlight, tell the parent
 * widgets and then call an overridable event method that runs the callbacks. Changes of enabled,
 * bright or highlighted end in press-state hooks that subclasses use to change their look. Size
 * changes go through onSizeChanged, which makes percent-sized children follow, level by level.
 * Protected children are kept in a list of their own, so drawing, enter and exit, cleanup and
 * cascaded colour are each extended here to reach them.
 */
#include "platform/stage/ui/Widget.h"

#include <algorithm>

#include "platform/stage/EventDispatcher.h"
#include "platform/stage/EventListenerTouchOneByOne.h"
#include "platform/stage/Renderer.h"
#include "platform/stage/Touch.h"

namespace stage::ui {

Widget* Widget::create() {
  auto* widget = new Widget();
  if (!widget->init()) {
    delete widget;
    return nullptr;
  }
  widget->autorelease();
  return widget;
}

Widget::Widget() = default;

Widget::~Widget() {
  // The listener's lambdas hold a plain pointer to this widget, so it must leave the dispatcher
  // before the widget is gone.
  if (touchListener_) getEventDispatcher()->removeEventListener(touchListener_.get());
  for (Node* child : protectedChildren_) {
    // Someone else may still hold the part, so its parent pointer is cleared before the reference
    // is given up.
    child->setParent(nullptr);
    child->release();
  }
}

bool Widget::init() {
  if (!Node::init()) return false;
  // Must come before setBright, whose hook may already use the renderer made here.
  initRenderer();
  setBright(true);
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setCascadeColorEnabled(true);
  setCascadeOpacityEnabled(true);
  return true;
}

std::string Widget::getDescription() const { return "Widget"; }

void Widget::setEnabled(bool enabled) {
  enabled_ = enabled;
  // Overwrites an earlier setBright; a caller that wants an enabled widget with a disabled look
  // must call setBright afterwards.
  setBright(enabled);
}

void Widget::setBright(bool bright) {
  bright_ = bright;
  if (bright_) {
    // Resetting to None gets past the equality check in setBrightStyle, so the Normal hook runs
    // even if the style was Normal before the widget was dimmed.
    brightStyle_ = BrightStyle::None;
    setBrightStyle(BrightStyle::Normal);
  } else {
    onPressStateChangedToDisabled();
  }
}

void Widget::setBrightStyle(BrightStyle style) {
  // Hooks run only on a change of style, so repeated move events inside the widget don't apply the
  // pressed look again and again.
  if (brightStyle_ == style) return;
  brightStyle_ = style;
  if (style == BrightStyle::Normal) onPressStateChangedToNormal();
  if (style == BrightStyle::Highlight) onPressStateChangedToPressed();
}

void Widget::setHighlighted(bool highlighted) {
  if (highlighted == highlighted_) return;
  highlighted_ = highlighted;
  // A dimmed widget still records the highlight, which onTouchEnded needs, but keeps its disabled
  // look.
  if (!bright_) return onPressStateChangedToDisabled();
  setBrightStyle(highlighted ? BrightStyle::Highlight : BrightStyle::Normal);
}

void Widget::ignoreContentAdaptWithSize(bool ignore) {
  if (ignoreSize_ == ignore) return;
  ignoreSize_ = ignore;
  // Switching adaption off brings back the last size asked for, which setContentSize stores even
  // while adaption is on.
  Node::setContentSize(ignore ? getVirtualRendererSize() : customSize_);
  onSizeChanged();
}

void Widget::setTouchEnabled(bool enabled) {
  if (enabled == touchEnabled_) return;
  touchEnabled_ = enabled;
  if (!enabled) {
    // Dropping our reference alone would leave the listener registered, so it is taken out of the
    // dispatcher first.
    getEventDispatcher()->removeEventListener(touchListener_.get());
    touchListener_.reset();
    return;
  }
  touchListener_ = EventListenerTouchOneByOne::create();
  // A new listener is made on each enabling, so the stored swallow setting has to be applied
  // again.
  touchListener_->setSwallowTouches(swallowTouches_);
  touchListener_->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
  touchListener_->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
  touchListener_->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
  touchListener_->onTouchCancelled = [this](Touch* touch, Event* event) { onTouchCancelled(touch, event); };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_.get(), this);
}

void Widget::setSwallowTouches(bool swallow) {
  swallowTouches_ = swallow;
  if (touchListener_) touchListener_->setSwallowTouches(swallow);
}

void Widget::setSizeType(SizeType type) {
  sizeType_ = type;
  // Without a parent there is nothing to measure against; the type is only stored, and onEnter
  // applies it later.
  if (getParent()) updateSizeAndPosition(getParent()->getContentSize());
}

void Widget::setSizePercent(const Vec2& percent) {
  sizePercent_ = percent;
  if (sizeType_ == SizeType::Percent && getParent()) updateSizeAndPosition(getParent()->getContentSize());
}

void Widget::setPositionType(PositionType type) {
  positionType_ = type;
  if (getParent()) updateSizeAndPosition(getParent()->getContentSize());
}

void Widget::setPositionPercent(const Vec2& percent) {
  positionPercent_ = percent;
  if (positionType_ == PositionType::Percent && getParent()) updateSizeAndPosition(getParent()->getContentSize());
}

// Percent values are fractions, with 1 for the full parent: (0.5, 0.25) in a parent of 200 by 100
// gives 100 by 25. The size is set through setContentSize, so this widget's own children follow in
// turn.
void Widget::updateSizeAndPosition(const Size& parentSize) {
  if (sizeType_ == SizeType::Percent) {
    setContentSize(Size(parentSize.width * sizePercent_.x, parentSize.height * sizePercent_.y));
  }
  if (positionType_ == PositionType::Percent) {
    setPosition(Vec2(parentSize.width * positionPercent_.x, parentSize.height * positionPercent_.y));
  }
}

void Widget::setContentSize(const Size& size) {
  // The requested size is kept even when the renderer's size wins, for a later switch of mode and
  // for clones.
  customSize_ = size;
  Node::setContentSize(ignoreSize_ ? getVirtualRendererSize() : size);
  onSizeChanged();
}

void Widget::onSizeChanged() {
  const Size size = getContentSize();
  auto follow = [&size](Node* node) {
    // Plain nodes have no percent layout and are skipped; absolute widgets ignore the call inside
    // updateSizeAndPosition.
    if (auto* widget = dynamic_cast<Widget*>(node)) widget->updateSizeAndPosition(size);
  };
  for (Node* child : children_) follow(child);
  for (Node* child : protectedChildren_) follow(child);
}

bool Widget::hitTest(const Vec2& worldPoint) const {
  // A widget squeezed to nothing (a folding menu at scale 0) covers no point; a point cannot be
  // taken back into its space either.
  if (!getNodeToWorldAffineTransform().isInvertible()) return false;
  const Vec2 local = convertToNodeSpace(worldPoint);
  const Size& size = getContentSize();
  // All four edges count as inside: on a widget of 100 by 50, the point (100, 50) hits and (100.5,
  // 50) does not.
  return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

// The walk starts at the widget itself, so its own flags count too. Plain nodes can block touches
// only by being invisible, as they have no enabled state.
bool Widget::isAncestorsVisibleAndEnabled() const {
  for (const Node* node = this; node; node = node->getParent()) {
    if (!node->isVisible()) return false;
    if (auto* widget = dynamic_cast<const Widget*>(node); widget && !widget->isEnabled()) return false;
  }
  return true;
}

bool Widget::onTouchBegan(Touch* touch, Event*) {
  // Cleared directly, without a hook, so a highlight left from before can't make
  // setHighlighted(true) return early.
  highlighted_ = false;
  touchBeganPosition_ = touch->getLocation();
  // The cheap checks come first; the hit test needs the node's transform.
  if (!isRunning() || !isAncestorsVisibleAndEnabled() || !hitTest(touchBeganPosition_)) return false;
  setHighlighted(true);
  if (propagateTouchEvents_) {
    if (Widget* parent = getWidgetParent()) parent->interceptTouchEvent(TouchEventType::Began, this, touch);
  }
  // A callback may remove this widget from its parent and drop the last reference; keep holds one
  // until the method returns.
  RefPtr<Widget> keep(this);
  pushDownEvent();
  return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
  touchMovePosition_ = touch->getLocation();
  // The highlight follows the finger: sliding off clears it, sliding back sets it again. Its last
  // state decides how onTouchEnded treats the release.
  setHighlighted(hitTest(touchMovePosition_));
  if (propagateTouchEvents_) {
    if (Widget* parent = getWidgetParent()) parent->interceptTouchEvent(TouchEventType::Moved, this, touch);
  }
  moveEvent();
}

void Widget::onTouchEnded(Touch* touch, Event*) {
  touchEndPosition_ = touch->getLocation();
  if (propagateTouchEvents_) {
    // Parents are told before the highlight is read, so an override that clears the sender's
    // highlight turns the release into a cancel, and no click follows.
    if (Widget* parent = getWidgetParent()) parent->interceptTouchEvent(TouchEventType::Ended, this, touch);
  }
  // Must be read before setHighlighted(false) wipes it.
  const bool wasHighlighted = highlighted_;
  setHighlighted(false);
  RefPtr<Widget> keep(this);
  wasHighlighted ? releaseUpEvent() : cancelUpEvent();
}

void Widget::onTouchCancelled(Touch*, Event*) {
  setHighlighted(false);
  RefPtr<Widget> keep(this);
  cancelUpEvent();
}

// The base version only relays, with the original sender unchanged. The chain ends at a widget
// with propagation off or one whose parent is not a widget.
void Widget::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
  if (!propagateTouchEvents_) return;
  if (Widget* parent = getWidgetParent()) parent->interceptTouchEvent(event, sender, touch);
}

void Widget::pushDownEvent() {
  if (touchCallback_) touchCallback_(this, TouchEventType::Began);
}

void Widget::moveEvent() {
  if (touchCallback_) touchCallback_(this, TouchEventType::Moved);
}

void Widget::releaseUpEvent() {
  // Touch listeners hear Ended before the click listener runs; a release with the highlight off
  // goes to cancelUpEvent and gives no click.
  if (touchCallback_) touchCallback_(this, TouchEventType::Ended);
  if (clickCallback_) clickCallback_(this);
}

void Widget::cancelUpEvent() {
  if (touchCallback_) touchCallback_(this, TouchEventType::Canceled);
}

// Null without a parent and also when the parent is a plain node, even if a widget sits further
// up.
Widget* Widget::getWidgetParent() const { return dynamic_cast<Widget*>(getParent()); }

// The virtual createCloneInstance picks the concrete type, so a subclass that doesn't override it
// yields a copy of its base's type. Properties are copied before children, which can then lay
// themselves out against the final size.
Widget* Widget::clone() {
  Widget* copy = createCloneInstance();
  if (!copy) return nullptr;
  copy->copyProperties(this);
  copy->copyClonedWidgetChildren(this);
  return copy;
}

Widget* Widget::createCloneInstance() { return create(); }

void Widget::copySpecialProperties(Widget*) {}

// Clones child widgets recursively, each with its order and name; plain nodes are left out.
// Protected parts are not copied here, as each new instance builds its own.
void Widget::copyClonedWidgetChildren(Widget* model) {
  for (Node* child : model->getChildren()) {
    if (auto* widget = dynamic_cast<Widget*>(child)) {
      if (Widget* copy = widget->clone()) addChild(copy, child->getLocalZOrder(), child->getName());
    }
  }
}

void Widget::copyProperties(Widget* model) {
  setEnabled(model->isEnabled());
  setVisible(model->isVisible());
  // Has to follow setEnabled, which sets bright to the enabled value; otherwise an enabled but
  // dimmed model would give a bright copy.
  setBright(model->isBright());
  setTouchEnabled(model->isTouchEnabled());
  setSwallowTouches(model->isSwallowTouches());
  setPropagateTouchEvents(model->isPropagateTouchEvents());
  setName(model->getName());
  setTag(model->getTag());
  setLocalZOrder(model->getLocalZOrder());
  setAnchorPoint(model->getAnchorPoint());
  setPosition(model->getPosition());
  setScale(model->getScaleX(), model->getScaleY());
  setRotation(model->getRotation());
  setColor(model->getColor());
  setOpacity(model->getOpacity());
  setCascadeColorEnabled(model->isCascadeColorEnabled());
  setCascadeOpacityEnabled(model->isCascadeOpacityEnabled());
  // These fields are written directly, so no layout runs on a half-copied state; the
  // setContentSize at the end does it once all are in place.
  ignoreSize_ = model->ignoreSize_;
  sizeType_ = model->sizeType_;
  sizePercent_ = model->sizePercent_;
  positionType_ = model->positionType_;
  positionPercent_ = model->positionPercent_;
  touchCallback_ = model->touchCallback_;
  clickCallback_ = model->clickCallback_;
  copySpecialProperties(model);
  // Passes the requested size, not the current one, so the copy can also return to it when
  // adaption is switched off. It follows copySpecialProperties because an adapting widget measures
  // the content copied there.
  setContentSize(model->customSize_);
}

void Widget::addProtectedChild(Node* child, int localZOrder, int tag) {
  // A null child, or one that already has a parent, is ignored.
  if (!child || child->getParent()) return;
  // This reference belongs to the list and is given back in removeProtectedChild or the
  // destructor.
  child->retain();
  child->setParent(this);
  child->setLocalZOrder(localZOrder);
  if (tag != InvalidTag) child->setTag(tag);
  protectedChildren_.push_back(child);
  protectedChildrenNeedSorting_ = true;
  // The part may have missed earlier colour and opacity updates. Full opacity and white are the
  // neutral values when the widget doesn't cascade.
  child->updateDisplayedOpacity(isCascadeOpacityEnabled() ? getDisplayedOpacity() : 255);
  child->updateDisplayedColor(isCascadeColorEnabled() ? getDisplayedColor() : Color3B::white());
  // A part added to a running widget has missed the enter calls, so it gets both now, in their
  // usual order.
  if (isRunning()) {
    child->onEnter();
    child->onEnterTransitionDidFinish();
  }
}

void Widget::removeProtectedChild(Node* child, bool cleanup) {
  const auto found = std::find(protectedChildren_.begin(), protectedChildren_.end(), child);
  // A node that is not a part of this widget is left untouched.
  if (found == protectedChildren_.end()) return;
  if (isRunning()) {
    child->onExitTransitionDidStart();
    child->onExit();
  }
  if (cleanup) child->cleanup();
  protectedChildren_.erase(found);
  child->setParent(nullptr);
  // Released last, since this may destroy the child.
  child->release();
}

Node* Widget::getProtectedChildByTag(int tag) const {
  for (Node* child : protectedChildren_) {
    if (child->getTag() == tag) return child;
  }
  return nullptr;
}

void Widget::sortProtectedChildren() {
  if (!protectedChildrenNeedSorting_) return;
  // The stable sort keeps parts of equal order in the sequence in which they were added.
  std::stable_sort(protectedChildren_.begin(), protectedChildren_.end(),
                   [](const Node* a, const Node* b) { return a->getLocalZOrder() < b->getLocalZOrder(); });
  protectedChildrenNeedSorting_ = false;
}

// Parts below zero, children below zero, the widget, parts from zero, children from zero.
void Widget::visit(Renderer& renderer, const Mat4& parentTransform, std::uint32_t parentFlags) {
  if (!isVisible()) return;
  if (protectedChildren_.empty()) return Node::visit(renderer, parentTransform, parentFlags);
  const Mat4 transform = parentTransform * getNodeToParentTransform();
  renderer.pushTransform(transform);
  // Both lists must be sorted before the loops below, which stop at the first order that is not
  // negative.
  sortAllChildren();
  sortProtectedChildren();
  const std::vector<Node*> parts = protectedChildren_;
  const std::vector<Node*>& children = children_;
  std::size_t part = 0, child = 0;
  // The index is kept for the second loop, so each part is drawn once. With parts at -3 and 1 and
  // children at -1 and 0, the order is part -3, child -1, the widget, part 1, child 0.
  for (; part < parts.size() && parts[part]->getLocalZOrder() < 0; ++part) parts[part]->visit(renderer, transform, parentFlags);
  for (; child < children.size() && children[child]->getLocalZOrder() < 0; ++child) {
    children[child]->visit(renderer, transform, parentFlags);
  }
  draw(renderer, transform, parentFlags);
  for (; part < parts.size(); ++part) parts[part]->visit(renderer, transform, parentFlags);
  for (; child < children.size(); ++child) children[child]->visit(renderer, transform, parentFlags);
  renderer.popTransform();
}

// Walks in the same order as visit, but without drawing and without a visibility test, so hidden
// nodes reach the visitor too.
void Widget::forEachInDrawOrder(const std::function<void(Node*)>& visitor) {
  sortAllChildren();
  sortProtectedChildren();
  // The copies keep the loops valid if the visitor changes the lists. They hold plain pointers, so
  // a visitor must not destroy a node that is still to come.
  const std::vector<Node*> parts = protectedChildren_;
  const std::vector<Node*> children = children_;
  std::size_t part = 0, child = 0;
  for (; part < parts.size() && parts[part]->getLocalZOrder() < 0; ++part) parts[part]->forEachInDrawOrder(visitor);
  for (; child < children.size() && children[child]->getLocalZOrder() < 0; ++child) {
    children[child]->forEachInDrawOrder(visitor);
  }
  visitor(this);
  for (; part < parts.size(); ++part) parts[part]->forEachInDrawOrder(visitor);
  for (; child < children.size(); ++child) children[child]->forEachInDrawOrder(visitor);
}

void Widget::onEnter() {
  // Percent settings made without a parent, or before the parent changed size, take effect here,
  // before the parts enter.
  if (sizeType_ == SizeType::Percent || positionType_ == PositionType::Percent) {
    if (getParent()) updateSizeAndPosition(getParent()->getContentSize());
  }
  // Loops over a copy, because a part's onEnter may add or remove parts and so invalidate
  // iterators of the real list.
  for (Node* child : std::vector<Node*>(protectedChildren_)) child->onEnter();
  Node::onEnter();
}

void Widget::onEnterTransitionDidFinish() {
  Node::onEnterTransitionDidFinish();
  for (Node* child : std::vector<Node*>(protectedChildren_)) child->onEnterTransitionDidFinish();
}

void Widget::onExitTransitionDidStart() {
  for (Node* child : std::vector<Node*>(protectedChildren_)) child->onExitTransitionDidStart();
  Node::onExitTransitionDidStart();
}

void Widget::onExit() {
  Node::onExit();
  for (Node* child : std::vector<Node*>(protectedChildren_)) child->onExit();
}

void Widget::cleanup() {
  Node::cleanup();
  for (Node* child : std::vector<Node*>(protectedChildren_)) child->cleanup();
}

void Widget::updateDisplayedOpacity(std::uint8_t parentOpacity) {
  // Node's update comes first, so the parts are handed this widget's new displayed opacity rather
  // than the old one.
  Node::updateDisplayedOpacity(parentOpacity);
  if (!isCascadeOpacityEnabled()) return;
  for (Node* child : protectedChildren_) child->updateDisplayedOpacity(getDisplayedOpacity());
}

void Widget::updateDisplayedColor(const Color3B& parentColor) {
  Node::updateDisplayedColor(parentColor);
  if (!isCascadeColorEnabled()) return;
  for (Node* child : protectedChildren_) child->updateDisplayedColor(getDisplayedColor());
}

}  // namespace stage::ui
