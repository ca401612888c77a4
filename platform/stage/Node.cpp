/*
 * Implements the tree of nodes: a node holds references to its children and components and passes
 * running state, colour, opacity and transforms down to them. Children come in through insertChild
 * and, short of the node's own destruction, leave through detachChild, which keep the order of
 * references, hooks and parent links. Timers and actions live in the shared scheduler and action
 * manager, registered under the node and given its paused state. Sorting is lazy: changes of order
 * set a flag, and the drawing walks sort before they read the list.
 */
#include "platform/stage/Node.h"

#include <algorithm>

#include "platform/stage/Action.h"
#include "platform/stage/ActionManager.h"
#include "platform/stage/Component.h"
#include "platform/stage/Director.h"
#include "platform/stage/EventDispatcher.h"
#include "platform/stage/Log.h"
#include "platform/stage/Renderer.h"
#include "platform/stage/Scene.h"
#include "platform/stage/Scheduler.h"
#include "platform/stage/Touch.h"

namespace stage {

Node::Node()
    : scheduler_(Director::getInstance()->getScheduler()),
      actionManager_(Director::getInstance()->getActionManager()),
      eventDispatcher_(Director::getInstance()->getEventDispatcher()) {
  // The node holds its own references to the three services, because the destructor still has to
  // call them.
  scheduler_->retain();
  actionManager_->retain();
  eventDispatcher_->retain();
}

// A child may outlive this node if someone else holds a reference, so its parent link is cleared
// before the release. No exit hooks run for the children here. Whatever is registered under this
// node is withdrawn before the services are released, since these may be the last references to
// them.
Node::~Node() {
  for (Node* child : children_) {
    child->setParent(nullptr);
    child->release();
  }
  children_.clear();
  removeAllComponents();
  actionManager_->removeAllActionsFromTarget(this);
  scheduler_->unscheduleAllForTarget(this);
  eventDispatcher_->removeEventListenersForTarget(this);
  eventDispatcher_->release();
  actionManager_->release();
  scheduler_->release();
}

Node* Node::create() {
  auto* node = new Node();
  if (node->init()) {
    node->autorelease();
    return node;
  }
  delete node;
  return nullptr;
}

bool Node::init() { return true; }

std::string Node::getDescription() const { return "Node"; }

void Node::addChild(Node* child) {
  if (child == nullptr) {
    Log::assertion("platform/stage/Node", "addChild", __LINE__);
    return;
  }
  // Passes on the order and name the child already has; the overload that takes a name checks for
  // an existing parent.
  addChild(child, child->localZOrder_, child->name_);
}

void Node::addChild(Node* child, int localZOrder) {
  if (child == nullptr) {
    Log::assertion("platform/stage/Node", "addChild", __LINE__);
    return;
  }
  addChild(child, localZOrder, child->name_);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
  // A child that still has a parent is refused, as two lists would otherwise hold it; its tag and
  // order stay unchanged. It has to be removed from the old parent first.
  if (child == nullptr || child->parent_ != nullptr) {
    Log::assertion("platform/stage/Node", "addChild", __LINE__);
    return;
  }
  child->tag_ = tag;
  insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
  if (child == nullptr || child->parent_ != nullptr) {
    Log::assertion("platform/stage/Node", "addChild", __LINE__);
    return;
  }
  child->name_ = name;
  insertChild(child, localZOrder);
}

// Expects a child that is not null and has no parent, which the callers check. The parent link is
// set before onEnter so that the child's hooks can already reach this node.
void Node::insertChild(Node* child, int localZOrder) {
  child->retain();
  children_.push_back(child);
  child->localZOrder_ = localZOrder;
  // Arrival numbers break ties between equal z orders, so of two such siblings the later one is
  // drawn later.
  child->orderOfArrival_ = nextArrival_++;
  child->setParent(this);
  childrenNeedSorting_ = true;
  if (running_) {
    child->onEnter();
    // During its parent's enter transition the child hears the end together with its parent.
    if (transitionFinished_) child->onEnterTransitionDidFinish();
  }
  // Colour and opacity are worked out after the child is linked, from what this node displays and
  // not from its own unscaled values.
  if (cascadeColor_) child->updateDisplayedColor(displayedColor_);
  if (cascadeOpacity_) child->updateDisplayedOpacity(displayedOpacity_);
}

// Looks at direct children and returns the first match in the list's current order, which sorting
// can change when tags repeat.
Node* Node::getChildByTag(int tag) const {
  for (Node* child : children_) {
    if (child->tag_ == tag) return child;
  }
  return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
  for (Node* child : children_) {
    if (child->name_ == name) return child;
  }
  return nullptr;
}

// Climbs to the topmost ancestor; the cast gives null when that is not a Scene, as in a subtree
// that is not attached to one.
Scene* Node::getScene() const {
  const Node* root = this;
  while (root->parent_) root = root->parent_;
  return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

void Node::removeFromParentAndCleanup(bool cleanup) {
  if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
  const auto it = std::find(children_.begin(), children_.end(), child);
  if (it != children_.end()) {
    detachChild(child, static_cast<std::size_t>(it - children_.begin()), cleanup);
  }
}

void Node::detachChild(Node* child, std::size_t index, bool cleanup) {
  // Keep the child alive through its exit hooks, even if they remove it elsewhere.
  child->retain();
  // The child leaves the list before its hooks run, because a hook may change the list and make
  // the index stale.
  children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
  if (running_) {
    child->onExitTransitionDidStart();
    child->onExit();
  }
  // Without cleanup the child's actions and timers stay registered, merely paused if onExit ran,
  // so a child that is added again can carry on with them.
  if (cleanup) child->cleanup();
  child->setParent(nullptr);
  child->release();  // the children list's reference
  child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
  if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
  if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void Node::removeAllChildrenWithCleanup(bool cleanup) {
  while (!children_.empty()) {
    // Index and child are read anew in each round, so an exit hook that changes the list does not
    // leave them stale; taking from the back also avoids shifting the others.
    detachChild(children_.back(), children_.size() - 1, cleanup);
  }
}

// The new arrival number puts the child after siblings of the same order, even if its order did
// not change. The list itself moves at the next sort.
void Node::reorderChild(Node* child, int localZOrder) {
  if (child == nullptr || child->parent_ != this) return;
  child->localZOrder_ = localZOrder;
  child->orderOfArrival_ = nextArrival_++;
  childrenNeedSorting_ = true;
}

void Node::sortAllChildren() {
  if (!childrenNeedSorting_) return;
  // Orders by z, then by arrival: children with (z, arrival) of (1, 0), (0, 1) and (0, 2) end up
  // as (0, 1), (0, 2), (1, 0).
  std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
    return a->localZOrder_ != b->localZOrder_ ? a->localZOrder_ < b->localZOrder_
                                              : a->orderOfArrival_ < b->orderOfArrival_;
  });
  childrenNeedSorting_ = false;
}

void Node::setLocalZOrder(int localZOrder) {
  // An equal value returns early, so setting the same order again does not move the node behind
  // its siblings as reorderChild would.
  if (localZOrder_ == localZOrder) return;
  if (parent_) {
    parent_->reorderChild(this, localZOrder);
  } else {
    localZOrder_ = localZOrder;
  }
}

void Node::setPosition(const Vec2& position) {
  position_ = position;
  usesNormalizedPosition_ = false;
}

// A normalized position is converted again on each read, so it follows changes in the parent's
// content size. The result is stored in position_, which the returned reference points to.
const Vec2& Node::getPosition() const {
  if (usesNormalizedPosition_ && parent_) position_ = normalizedToPoints(normalizedPosition_);
  return position_;
}

// The position is a fraction of the parent's content size: (0.5, 0.5) in a parent of 200 x 100
// gives (100, 50). Without a parent the conversion waits until getPosition is called with one.
void Node::setPositionNormalized(const Vec2& position) {
  normalizedPosition_ = position;
  usesNormalizedPosition_ = true;
  if (parent_) position_ = normalizedToPoints(position);
}

Vec2 Node::getPositionNormalized() const {
  if (usesNormalizedPosition_ || parent_ == nullptr) return normalizedPosition_;
  const Size& size = parent_->getContentSize();
  // A parent side of zero length yields 0 instead of a division by zero.
  return {size.width != 0.0f ? position_.x / size.width : 0.0f, size.height != 0.0f ? position_.y / size.height : 0.0f};
}

// Needs a parent, which the callers check first.
Vec2 Node::normalizedToPoints(const Vec2& normalized) const {
  const Size& size = parent_->getContentSize();
  return {normalized.x * size.width, normalized.y * size.height};
}

void Node::setAnchorPoint(const Vec2& anchor) { anchorPoint_ = anchor; }

Vec2 Node::getAnchorPointInPoints() const {
  return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

void Node::setContentSize(const Size& size) { contentSize_ = size; }

void Node::setScale(float scale) { setScale(scale, scale); }

void Node::setScale(float scaleX, float scaleY) {
  scaleX_ = scaleX;
  scaleY_ = scaleY;
}

void Node::setScaleX(float scaleX) { scaleX_ = scaleX; }

void Node::setScaleY(float scaleY) { scaleY_ = scaleY; }

void Node::setRotation(float degrees) { rotation_ = degrees; }

void Node::setColor(const Color3B& color) {
  realColor_ = color;
  displayedColor_ = color;
  updateCascadeColor();
}

void Node::setOpacity(std::uint8_t opacity) {
  realOpacity_ = opacity;
  displayedOpacity_ = opacity;
  updateCascadeOpacity();
}

// Starts a recalculation from above. With no parent, or one that does not cascade, 255 is used,
// which leaves the node's own opacity unscaled.
void Node::updateCascadeOpacity() {
  const std::uint8_t parentOpacity =
      parent_ && parent_->isCascadeOpacityEnabled() ? parent_->getDisplayedOpacity() : std::uint8_t{255};
  updateDisplayedOpacity(parentOpacity);
}

void Node::updateCascadeColor() {
  const Color3B parentColor =
      parent_ && parent_->isCascadeColorEnabled() ? parent_->getDisplayedColor() : Color3B::white();
  updateDisplayedColor(parentColor);
}

// Multiplies in int and rounds down: 200 under a parent showing 128 is 25600 / 255 = 100. The
// product goes on to the children, so factors build up level by level. realOpacity_ is left alone,
// so a parent that fades out and back brings the old value back.
void Node::updateDisplayedOpacity(std::uint8_t parentOpacity) {
  displayedOpacity_ = static_cast<std::uint8_t>(realOpacity_ * parentOpacity / 255);
  if (cascadeOpacity_) {
    for (Node* child : children_) child->updateDisplayedOpacity(displayedOpacity_);
  }
}

// Works like the opacity, channel by channel, with white as the factor that changes nothing.
void Node::updateDisplayedColor(const Color3B& parentColor) {
  displayedColor_ = {static_cast<std::uint8_t>(realColor_.r * parentColor.r / 255),
                     static_cast<std::uint8_t>(realColor_.g * parentColor.g / 255),
                     static_cast<std::uint8_t>(realColor_.b * parentColor.b / 255)};
  if (cascadeColor_) {
    for (Node* child : children_) child->updateDisplayedColor(displayedColor_);
  }
}

void Node::setCascadeOpacityEnabled(bool enabled) {
  cascadeOpacity_ = enabled;
  if (enabled) {
    updateCascadeOpacity();
  } else {
    displayedOpacity_ = realOpacity_;
    // With the flag off, updates no longer pass through this node, so the children are reset once
    // to their own opacity here.
    for (Node* child : children_) child->updateDisplayedOpacity(255);
  }
}

void Node::setCascadeColorEnabled(bool enabled) {
  cascadeColor_ = enabled;
  if (enabled) {
    updateCascadeColor();
  } else {
    displayedColor_ = realColor_;
    for (Node* child : children_) child->updateDisplayedColor(Color3B::white());
  }
}

// Read from the last step to the first: the anchor moves to the origin, scale and rotation act
// around it, and it is then placed at the position. With content 100 x 50, anchor (0.5, 0.5),
// scale 2, no rotation and position (200, 100), the corner (0, 0) goes to (-50, -25), (-100, -50)
// and finally (100, 50).
AffineTransform Node::getNodeToParentAffineTransform() const {
  const Vec2 position = getPosition();
  const Vec2 anchor = getAnchorPointInPoints();
  return AffineTransform::translation(position.x, position.y)
      .after(AffineTransform::rotationDegrees(rotation_))
      .after(AffineTransform::scale(scaleX_, scaleY_))
      .after(AffineTransform::translation(-anchor.x, -anchor.y));
}

AffineTransform Node::getNodeToWorldAffineTransform() const {
  AffineTransform transform = getNodeToParentAffineTransform();
  // Works upwards, each ancestor's transform applying after those gathered below it.
  for (const Node* ancestor = parent_; ancestor; ancestor = ancestor->parent_) {
    transform = ancestor->getNodeToParentAffineTransform().after(transform);
  }
  return transform;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeAffineTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldAffineTransform().apply(nodePoint); }

// The result counts from the anchor point instead of the node's origin, so the anchor itself comes
// out as (0, 0).
Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
  return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
  return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const { return convertToNodeSpace(touch->getLocation()); }

// The rectangle is in the parent's coordinates and covers this node's own content size, not its
// children.
Rect Node::getBoundingBox() const {
  return Rect{0, 0, contentSize_.width, contentSize_.height}.applyAffineTransform(getNodeToParentAffineTransform());
}

void Node::onEnter() {
  running_ = true;
  transitionFinished_ = false;
  for (Component* component : std::vector<Component*>(components_)) component->onEnter();
  // The walk uses a copy because a hook may change the list, and the parent check passes over a
  // child that has since moved elsewhere.
  const std::vector<Node*> children = children_;
  for (Node* child : children) {
    if (child->parent_ == this) child->onEnter();
  }
  // Timers and actions resume last, once components and children have entered.
  resume();
}

void Node::onEnterTransitionDidFinish() {
  transitionFinished_ = true;
  const std::vector<Node*> children = children_;
  for (Node* child : children) {
    if (child->parent_ == this) child->onEnterTransitionDidFinish();
  }
}

void Node::onExitTransitionDidStart() {
  transitionFinished_ = false;
  const std::vector<Node*> children = children_;
  for (Node* child : children) {
    if (child->parent_ == this) child->onExitTransitionDidStart();
  }
}

// Mirrors onEnter in reverse: pause first, then the children, then the components.
void Node::onExit() {
  pause();
  running_ = false;
  const std::vector<Node*> children = children_;
  for (Node* child : children) {
    if (child->parent_ == this) child->onExit();
  }
  for (Component* component : std::vector<Component*>(components_)) component->onExit();
}

// Drops the actions and timers of the whole subtree. Event listeners are not touched here; the
// destructor removes those.
void Node::cleanup() {
  stopAllActions();
  unscheduleAllCallbacks();
  const std::vector<Node*> children = children_;
  for (Node* child : children) child->cleanup();
}

// Affects this node's timers and actions, not its children's. The state is kept in paused_ so that
// those added later start with it.
void Node::pause() {
  paused_ = true;
  scheduler_->pauseTarget(this);
  actionManager_->pauseTarget(this);
}

void Node::resume() {
  paused_ = false;
  scheduler_->resumeTarget(this);
  actionManager_->resumeTarget(this);
}

void Node::update(float) {}

void Node::scheduleUpdateWithPriority(int priority) {
  // The callback captures a plain pointer to this node, so the entry must not outlive it; the
  // destructor removes it.
  scheduler_->scheduleUpdate([this](float dt) { update(dt); }, this, priority, paused_);
}

void Node::unscheduleUpdate() { scheduler_->unscheduleUpdate(this); }

void Node::schedule(const std::function<void(float)>& callback, const std::string& key) {
  schedule(callback, 0.0f, Scheduler::RepeatForever, 0.0f, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, const std::string& key) {
  schedule(callback, interval, Scheduler::RepeatForever, 0.0f, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, unsigned int repeat, float delay,
                    const std::string& key) {
  scheduler_->schedule(callback, this, interval, repeat, delay, paused_, key);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key) {
  schedule(callback, 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key) { scheduler_->unschedule(key, this); }

void Node::unscheduleAllCallbacks() { scheduler_->unscheduleAllForTarget(this); }

bool Node::isScheduled(const std::string& key) const { return scheduler_->isScheduled(key, this); }

Action* Node::runAction(Action* action) {
  if (action == nullptr) {
    Log::assertion("platform/stage/Node", "runAction", __LINE__);
    return nullptr;
  }
  // An action given to a paused node is added paused and waits for resume.
  actionManager_->addAction(action, this, paused_);
  return action;
}

void Node::stopAllActions() { actionManager_->removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) { actionManager_->removeAction(action); }

void Node::stopActionByTag(int tag) { actionManager_->removeActionByTag(tag, this); }

void Node::stopAllActionsByTag(int tag) { actionManager_->removeAllActionsByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return actionManager_->getActionByTag(tag, this); }

std::size_t Node::getNumberOfRunningActions() const { return actionManager_->getNumberOfRunningActionsInTarget(this); }

bool Node::addComponent(Component* component) {
  // A component belongs to one node at a time, and names are unique within a node so that
  // getComponent has one answer.
  if (component == nullptr || component->getOwner() != nullptr || getComponent(component->getName()) != nullptr) {
    Log::assertion("platform/stage/Node", "addComponent", __LINE__);
    return false;
  }
  component->retain();
  components_.push_back(component);
  // The owner is set before onAdd so that the hook can reach its node.
  component->setOwner(this);
  component->onAdd();
  return true;
}

Component* Node::getComponent(const std::string& name) const {
  for (Component* component : components_) {
    if (component->getName() == name) return component;
  }
  return nullptr;
}

// An unknown name becomes null, for which the other overload returns false.
bool Node::removeComponent(const std::string& name) { return removeComponent(getComponent(name)); }

bool Node::removeComponent(Component* component) {
  const auto it = std::find(components_.begin(), components_.end(), component);
  if (component == nullptr || it == components_.end()) return false;
  // The component leaves the list first, hears onRemove while its owner is still set, and is
  // released last, since that may destroy it.
  components_.erase(it);
  component->onRemove();
  component->setOwner(nullptr);
  component->release();
  return true;
}

void Node::removeAllComponents() {
  while (!components_.empty()) removeComponent(components_.back());
}

// Draws children with a negative z order, then the node itself, then the rest: with children at
// -1, 0 and 2 the node comes between -1 and 0. An invisible node returns before anything is
// pushed, which hides its whole subtree. The pushed transform is popped after the last child,
// keeping the renderer's stack balanced.
void Node::visit(Renderer& renderer, const Mat4& parentTransform, std::uint32_t parentFlags) {
  if (!visible_) return;
  const Mat4 transform = parentTransform * getNodeToParentTransform();
  renderer.pushTransform(transform);
  sortAllChildren();
  std::size_t index = 0;
  for (; index < children_.size() && children_[index]->localZOrder_ < 0; ++index) {
    children_[index]->visit(renderer, transform, parentFlags);
  }
  draw(renderer, transform, parentFlags);
  for (; index < children_.size(); ++index) {
    children_[index]->visit(renderer, transform, parentFlags);
  }
  renderer.popTransform();
}

void Node::draw(Renderer&, const Mat4&, std::uint32_t) {}

// Calls the visitor in the same order as visit, but includes invisible nodes, as visible_ is not
// checked. The copied list keeps the indices steady when a visitor adds or reorders children.
void Node::forEachInDrawOrder(const std::function<void(Node*)>& visitor) {
  sortAllChildren();
  const std::vector<Node*> children = children_;
  std::size_t index = 0;
  for (; index < children.size() && children[index]->localZOrder_ < 0; ++index) {
    children[index]->forEachInDrawOrder(visitor);
  }
  visitor(this);
  for (; index < children.size(); ++index) children[index]->forEachInDrawOrder(visitor);
}

}  // namespace stage
