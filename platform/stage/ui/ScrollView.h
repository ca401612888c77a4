#pragma once

#include "platform/stage/ui/Layout.h"

namespace stage::ui {

// A window onto a larger inner container, dragged by touch in its direction(s), clamped to the
// container's edges (or pulled past them and springing back when bouncing) and clipped to its
// own rectangle. Children added to it go into the inner container. A child widget that
// propagates its touches keeps its press until the drag passes a few points; then the scroll
// view takes the touch over.
class ScrollView : public Layout {
 public:
  enum class Direction { None, Vertical, Horizontal, Both };
  static constexpr float DragThreshold = 7;

  static ScrollView* create();
  // A view of the given size that scrolls one container node (the inner container holds just it,
  // at its size).
  static ScrollView* create(const Size& viewSize, Node* container);
  std::string getDescription() const override;

  void setDirection(Direction direction) { direction_ = direction; }
  Direction getDirection() const { return direction_; }
  void setBounceEnabled(bool enabled) { bounceEnabled_ = enabled; }
  bool isBounceEnabled() const { return bounceEnabled_; }
  void setClippingEnabled(bool enabled) { clippingEnabled_ = enabled; }
  bool isClippingEnabled() const { return clippingEnabled_; }
  void setScrollBarEnabled(bool enabled) { scrollBarEnabled_ = enabled; }
  bool isScrollBarEnabled() const { return scrollBarEnabled_; }
  void setScrollBarPositionFromCorner(const Vec2& position) { scrollBarPosition_ = position; }
  const Vec2& getScrollBarPositionFromCorner() const { return scrollBarPosition_; }

  Layout* getInnerContainer() const { return inner_; }
  // Never smaller than the scroll view; the top edge stays where it was.
  void setInnerContainerSize(const Size& size);
  const Size& getInnerContainerSize() const;
  const Vec2& getInnerContainerPosition() const;
  // Makes the node the one thing scrolled: the inner container takes its size.
  void setContainer(Node* container);
  Node* getContainer() const { return container_; }
  void jumpToTop();
  void jumpToBottom();
  void jumpToLeft();

  using Layout::addChild;
  void addChild(Node* child, int localZOrder, int tag) override;
  void addChild(Node* child, int localZOrder, const std::string& name) override;
  Node* getChildByTag(int tag) const override;
  Node* getChildByName(const std::string& name) const override;
  const std::vector<Node*>& getChildren() const override;
  std::vector<Node*>& getChildren() override;
  std::size_t getChildrenCount() const override;
  void removeChild(Node* child, bool cleanup = true) override;
  void removeAllChildrenWithCleanup(bool cleanup) override;

  bool onTouchBegan(Touch* touch, Event* event) override;
  void onTouchMoved(Touch* touch, Event* event) override;
  void onTouchEnded(Touch* touch, Event* event) override;
  void onTouchCancelled(Touch* touch, Event* event) override;
  void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) override;
  void update(float dt) override;
  void visit(Renderer& renderer, const Mat4& parentTransform, std::uint32_t parentFlags) override;

 protected:
  ScrollView() = default;
  bool init() override;
  void onSizeChanged() override;
  Widget* createCloneInstance() override;
  void copySpecialProperties(Widget* model) override;

 private:
  void dragBy(const Vec2& delta);
  void startBounceBack();
  Vec2 clamped(const Vec2& position) const;
  Vec2 lowestPosition() const;

  Layout* inner_ = nullptr;
  Node* container_ = nullptr;
  Direction direction_ = Direction::Vertical;
  bool bounceEnabled_ = false;
  bool clippingEnabled_ = true;
  bool scrollBarEnabled_ = true;
  Vec2 scrollBarPosition_;
  bool dragging_ = false;
  bool bouncingBack_ = false;
  Vec2 touchStart_;
};

}  // namespace stage::ui
