#pragma once

#include <functional>
#include <vector>

#include "platform/stage/Node.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/Vec2.h"

namespace stage {
class Event;
class EventListenerTouchOneByOne;
class Touch;
}  // namespace stage

namespace stage::ui {

// The base of every UI widget: touch handling with click and touch-event listeners, the
// enabled/bright/highlighted states and their press-state hooks, sizes and positions in percent of
// the parent, clones, and protected children (the widget's own parts, drawn and run like children
// but not among them).
class Widget : public Node {
 public:
  enum class TouchEventType { Began, Moved, Ended, Canceled };
  enum class SizeType { Absolute, Percent };
  enum class PositionType { Absolute, Percent };
  enum class BrightStyle { None, Normal, Highlight };
  enum class TextureResType { Local = 0, Plist = 1 };

  using TouchCallback = std::function<void(Ref*, TouchEventType)>;
  using ClickCallback = std::function<void(Ref*)>;

  static Widget* create();
  ~Widget() override;
  bool init() override;
  std::string getDescription() const override;

  virtual void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  void setBright(bool bright);
  bool isBright() const { return bright_; }
  void setBrightStyle(BrightStyle style);
  BrightStyle getBrightStyle() const { return brightStyle_; }
  void setHighlighted(bool highlighted);
  bool isHighlighted() const { return highlighted_; }
  virtual void ignoreContentAdaptWithSize(bool ignore);
  bool isIgnoreContentAdaptWithSize() const { return ignoreSize_; }
  virtual void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return touchEnabled_; }
  void setSwallowTouches(bool swallow);
  bool isSwallowTouches() const { return swallowTouches_; }
  void setPropagateTouchEvents(bool propagate) { propagateTouchEvents_ = propagate; }
  bool isPropagateTouchEvents() const { return propagateTouchEvents_; }
  void setFocusEnabled(bool enabled) { focusEnabled_ = enabled; }
  bool isFocusEnabled() const { return focusEnabled_; }

  void setSizeType(SizeType type);
  SizeType getSizeType() const { return sizeType_; }
  void setSizePercent(const Vec2& percent);
  const Vec2& getSizePercent() const { return sizePercent_; }
  void setPositionType(PositionType type);
  PositionType getPositionType() const { return positionType_; }
  void setPositionPercent(const Vec2& percent);
  const Vec2& getPositionPercent() const { return positionPercent_; }
  // Applies the percent size and position against the given parent size.
  virtual void updateSizeAndPosition(const Size& parentSize);
  void setContentSize(const Size& size) override;
  // The size a layout asked for, kept while the content adapts to a renderer.
  const Size& getCustomSize() const { return customSize_; }
  virtual Size getVirtualRendererSize() const { return getContentSize(); }

  void addTouchEventListener(TouchCallback callback) { touchCallback_ = std::move(callback); }
  void addClickEventListener(ClickCallback callback) { clickCallback_ = std::move(callback); }

  // Whether the point (in world space) lies on the widget: inside its content rectangle.
  virtual bool hitTest(const Vec2& worldPoint) const;
  virtual bool onTouchBegan(Touch* touch, Event* event);
  virtual void onTouchMoved(Touch* touch, Event* event);
  virtual void onTouchEnded(Touch* touch, Event* event);
  virtual void onTouchCancelled(Touch* touch, Event* event);
  // A child that propagates touches hands each phase here; the parent passes it on upwards.
  virtual void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch);
  const Vec2& getTouchBeganPosition() const { return touchBeganPosition_; }
  const Vec2& getTouchMovePosition() const { return touchMovePosition_; }
  const Vec2& getTouchEndPosition() const { return touchEndPosition_; }

  Widget* clone();

  // Protected children: parts of the widget itself.
  void addProtectedChild(Node* child, int localZOrder = 0, int tag = InvalidTag);
  void removeProtectedChild(Node* child, bool cleanup = true);
  Node* getProtectedChildByTag(int tag) const;
  const std::vector<Node*>& getProtectedChildren() const { return protectedChildren_; }

  void visit(Renderer& renderer, const Mat4& parentTransform, std::uint32_t parentFlags) override;
  void forEachInDrawOrder(const std::function<void(Node*)>& visitor) override;
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExitTransitionDidStart() override;
  void onExit() override;
  void cleanup() override;
  void updateDisplayedOpacity(std::uint8_t parentOpacity) override;
  void updateDisplayedColor(const Color3B& parentColor) override;

 protected:
  Widget();
  virtual void initRenderer() {}
  virtual void onPressStateChangedToNormal() {}
  virtual void onPressStateChangedToPressed() {}
  virtual void onPressStateChangedToDisabled() {}
  virtual void onSizeChanged();
  virtual Widget* createCloneInstance();
  virtual void copySpecialProperties(Widget* model);
  virtual void copyClonedWidgetChildren(Widget* model);
  void copyProperties(Widget* model);
  Widget* getWidgetParent() const;

  virtual void pushDownEvent();
  virtual void moveEvent();
  virtual void releaseUpEvent();
  virtual void cancelUpEvent();

  Size customSize_;
  bool ignoreSize_ = false;

 private:
  void sortProtectedChildren();
  bool isAncestorsVisibleAndEnabled() const;

  bool enabled_ = true;
  bool bright_ = true;
  bool highlighted_ = false;
  bool touchEnabled_ = false;
  bool swallowTouches_ = true;
  bool propagateTouchEvents_ = true;
  bool focusEnabled_ = true;
  BrightStyle brightStyle_ = BrightStyle::None;
  SizeType sizeType_ = SizeType::Absolute;
  PositionType positionType_ = PositionType::Absolute;
  Vec2 sizePercent_;
  Vec2 positionPercent_;
  TouchCallback touchCallback_;
  ClickCallback clickCallback_;
  RefPtr<EventListenerTouchOneByOne> touchListener_;
  Vec2 touchBeganPosition_;
  Vec2 touchMovePosition_;
  Vec2 touchEndPosition_;
  std::vector<Node*> protectedChildren_;
  bool protectedChildrenNeedSorting_ = false;
};

}  // namespace stage::ui
