#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/stage/AffineTransform.h"
#include "platform/stage/Color3B.h"
#include "platform/stage/Mat4.h"
#include "platform/stage/Rect.h"
#include "platform/stage/Ref.h"
#include "platform/stage/Size.h"
#include "platform/stage/Vec2.h"

namespace stage {

class Action;
class ActionManager;
class Component;
class EventDispatcher;
class Renderer;
class Scene;
class Scheduler;
class Touch;

// One node of the scene graph. Children are retained, drawn in ascending local z-order and, for
// equal z-orders, in the order they arrived. Pausing is per node: it stops this node's actions,
// timers and event listeners, never its children's.
class Node : public Ref {
 public:
  static constexpr int InvalidTag = -1;

  static Node* create();
  ~Node() override;
  virtual bool init();
  virtual std::string getDescription() const;

  // Tree.
  // The short forms keep the child's z-order and name and go through the name form, so a
  // subclass that overrides the tag and name forms sees every addition.
  void addChild(Node* child);
  void addChild(Node* child, int localZOrder);
  virtual void addChild(Node* child, int localZOrder, int tag);
  virtual void addChild(Node* child, int localZOrder, const std::string& name);
  virtual Node* getChildByTag(int tag) const;
  virtual Node* getChildByName(const std::string& name) const;
  template <typename T>
  T getChildByName(const std::string& name) const {
    return dynamic_cast<T>(getChildByName(name));
  }
  virtual const std::vector<Node*>& getChildren() const { return children_; }
  virtual std::vector<Node*>& getChildren() { return children_; }
  virtual std::size_t getChildrenCount() const { return children_.size(); }
  Node* getParent() const { return parent_; }
  // Only for nodes that hold parts of their own outside the children list (UI widgets): a part
  // has the holder as its parent without being one of its children.
  void setParent(Node* parent) { parent_ = parent; }
  // The scene at the root of this node's tree, or null.
  Scene* getScene() const;
  virtual void removeFromParent();
  virtual void removeFromParentAndCleanup(bool cleanup);
  virtual void removeChild(Node* child, bool cleanup = true);
  virtual void removeChildByTag(int tag, bool cleanup = true);
  virtual void removeChildByName(const std::string& name, bool cleanup = true);
  virtual void removeAllChildren();
  virtual void removeAllChildrenWithCleanup(bool cleanup);
  virtual void reorderChild(Node* child, int localZOrder);
  // Orders the children by z-order and arrival (done before drawing and dispatching touches).
  virtual void sortAllChildren();
  virtual void setLocalZOrder(int localZOrder);
  int getLocalZOrder() const { return localZOrder_; }
  std::uint64_t getOrderOfArrival() const { return orderOfArrival_; }

  virtual void setName(const std::string& name) { name_ = name; }
  const std::string& getName() const { return name_; }
  virtual void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }

  // Geometry. The position is where the anchor point sits in the parent.
  virtual void setPosition(const Vec2& position);
  void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
  virtual const Vec2& getPosition() const;
  float getPositionX() const { return getPosition().x; }
  float getPositionY() const { return getPosition().y; }
  void setPositionX(float x) { setPosition({x, getPosition().y}); }
  void setPositionY(float y) { setPosition({getPosition().x, y}); }
  // A position relative to the parent's content size: (0.5, 0.5) is the parent's centre.
  virtual void setPositionNormalized(const Vec2& position);
  virtual Vec2 getPositionNormalized() const;
  virtual void setAnchorPoint(const Vec2& anchor);
  const Vec2& getAnchorPoint() const { return anchorPoint_; }
  Vec2 getAnchorPointInPoints() const;
  virtual void setContentSize(const Size& size);
  const Size& getContentSize() const { return contentSize_; }
  virtual void setScale(float scale);
  virtual void setScale(float scaleX, float scaleY);
  virtual void setScaleX(float scaleX);
  virtual void setScaleY(float scaleY);
  // The uniform scale; the x scale when the two differ.
  float getScale() const { return scaleX_; }
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }
  // Degrees, clockwise.
  virtual void setRotation(float degrees);
  float getRotation() const { return rotation_; }
  virtual void setVisible(bool visible) { visible_ = visible; }
  bool isVisible() const { return visible_; }

  // Colour and opacity. The displayed values take the parent's displayed values into account
  // when the parent cascades them.
  virtual void setColor(const Color3B& color);
  const Color3B& getColor() const { return realColor_; }
  const Color3B& getDisplayedColor() const { return displayedColor_; }
  virtual void setOpacity(std::uint8_t opacity);
  std::uint8_t getOpacity() const { return realOpacity_; }
  std::uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
  virtual void setCascadeOpacityEnabled(bool enabled);
  bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
  virtual void setCascadeColorEnabled(bool enabled);
  bool isCascadeColorEnabled() const { return cascadeColor_; }
  virtual void updateDisplayedOpacity(std::uint8_t parentOpacity);
  virtual void updateDisplayedColor(const Color3B& parentColor);

  // Transforms and conversions. World space is the scene's space.
  virtual AffineTransform getNodeToParentAffineTransform() const;
  Mat4 getNodeToParentTransform() const { return Mat4::fromAffine(getNodeToParentAffineTransform()); }
  AffineTransform getNodeToWorldAffineTransform() const;
  Mat4 getNodeToWorldTransform() const { return Mat4::fromAffine(getNodeToWorldAffineTransform()); }
  AffineTransform getWorldToNodeAffineTransform() const { return getNodeToWorldAffineTransform().inverted(); }
  Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
  Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
  // The same, relative to the anchor point.
  Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
  Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
  Vec2 convertTouchToNodeSpace(const Touch* touch) const;
  // The content rectangle in the parent's space.
  virtual Rect getBoundingBox() const;

  // Lifecycle. `onEnter` ends by calling `resume()`; `onExit` starts with `pause()`.
  virtual void onEnter();
  virtual void onEnterTransitionDidFinish();
  virtual void onExitTransitionDidStart();
  virtual void onExit();
  // Stops this node's and its descendants' actions and timers.
  virtual void cleanup();
  bool isRunning() const { return running_; }
  virtual void pause();
  virtual void resume();
  bool isPaused() const { return paused_; }

  // Per-frame update and keyed timers (see Scheduler for the timing rules).
  virtual void update(float dt);
  void scheduleUpdate() { scheduleUpdateWithPriority(0); }
  void scheduleUpdateWithPriority(int priority);
  void unscheduleUpdate();
  void schedule(const std::function<void(float)>& callback, const std::string& key);
  void schedule(const std::function<void(float)>& callback, float interval, const std::string& key);
  void schedule(const std::function<void(float)>& callback, float interval, unsigned int repeat, float delay,
                const std::string& key);
  void scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key);
  void unschedule(const std::string& key);
  void unscheduleAllCallbacks();
  bool isScheduled(const std::string& key) const;

  // Actions. An action run now takes its first step in the next frame.
  Action* runAction(Action* action);
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  void stopAllActionsByTag(int tag);
  Action* getActionByTag(int tag) const;
  std::size_t getNumberOfRunningActions() const;

  // Components (retained; told onAdd and onRemove, onRemove also when this node is destroyed).
  virtual bool addComponent(Component* component);
  Component* getComponent(const std::string& name) const;
  virtual bool removeComponent(const std::string& name);
  virtual bool removeComponent(Component* component);
  virtual void removeAllComponents();

  // Drawing: visit sorts the children, pushes the world transform and draws the children with a
  // negative z-order, this node, then the rest.
  virtual void visit(Renderer& renderer, const Mat4& parentTransform, std::uint32_t parentFlags);
  virtual void draw(Renderer& renderer, const Mat4& transform, std::uint32_t flags);
  // Calls `visitor` for this node and its descendants in the order they are drawn.
  virtual void forEachInDrawOrder(const std::function<void(Node*)>& visitor);

  Scheduler* getScheduler() const { return scheduler_; }
  ActionManager* getActionManager() const { return actionManager_; }
  EventDispatcher* getEventDispatcher() const { return eventDispatcher_; }

 protected:
  Node();
  void insertChild(Node* child, int localZOrder);
  void detachChild(Node* child, std::size_t index, bool cleanup);
  void updateCascadeOpacity();
  void updateCascadeColor();

  std::vector<Node*> children_;

 private:
  Vec2 normalizedToPoints(const Vec2& normalized) const;

  Scheduler* scheduler_;
  ActionManager* actionManager_;
  EventDispatcher* eventDispatcher_;
  Node* parent_ = nullptr;
  std::vector<Component*> components_;
  int localZOrder_ = 0;
  std::uint64_t orderOfArrival_ = 0;
  std::uint64_t nextArrival_ = 1;
  bool childrenNeedSorting_ = false;
  std::string name_;
  int tag_ = InvalidTag;
  mutable Vec2 position_;
  Vec2 normalizedPosition_;
  bool usesNormalizedPosition_ = false;
  Vec2 anchorPoint_;
  Size contentSize_;
  float scaleX_ = 1.0f;
  float scaleY_ = 1.0f;
  float rotation_ = 0.0f;
  bool visible_ = true;
  Color3B realColor_;
  Color3B displayedColor_;
  std::uint8_t realOpacity_ = 255;
  std::uint8_t displayedOpacity_ = 255;
  bool cascadeOpacity_ = false;
  bool cascadeColor_ = false;
  bool running_ = false;
  bool transitionFinished_ = false;
  bool paused_ = true;
};

}  // namespace stage
