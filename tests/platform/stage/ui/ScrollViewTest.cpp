/*
 * Checks scrolling by dragging over a list taller than its view and reading the inner container's
 * position. That position is an offset from the view's lower left corner: the view's height less
 * the list's shows the top, and 0 shows the bottom. The fixture's list holds one button, so the
 * tests can tell a tap from a drag that begins on a child. The last test builds its own scene
 * around a container supplied by the caller.
 */
#include <gtest/gtest.h>

#include "platform/stage/Scene.h"
#include "platform/stage/testkit/StageTestKit.h"
#include "platform/stage/ui/Button.h"
#include "platform/stage/ui/ScrollView.h"

namespace stage::ui {
namespace {

// A 200 x 200 view at the lower left corner over a 200 x 600 list, showing its top.
class ScrollViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Scene* scene = Scene::create();
    view_ = ScrollView::create();
    view_->setAnchorPoint(Vec2(0, 0));
    view_->setContentSize(Size(200, 200));
    view_->setInnerContainerSize(Size(200, 600));
    button_ = Button::create();
    // The button has no picture to take a size from; with this off, the size set next holds.
    button_->ignoreContentAdaptWithSize(false);
    button_->setContentSize(Size(100, 40));
    button_->setPosition(Vec2(100, 500));  // near the top of the list: on screen at y = 100
    button_->addClickEventListener([this](Ref*) { ++clicks_; });
    view_->addChild(button_);
    scene->addChild(view_);
    kit_.runScene(scene);
  }

  // Plays a whole gesture with a frame after each touch event, so the view sees steady movement
  // and not one jump.
  void drag(const Vec2& from, const Vec2& to, int steps = 4) {
    kit_.touchBegan(from);
    kit_.step();
    for (int i = 1; i <= steps; ++i) {
      // The cast keeps the fraction: in integers, i / steps would be 0 until the last step. With
      // four steps, a drag of 100 moves to 25, 50, 75 and 100.
      kit_.touchMoved(from + (to - from) * (static_cast<float>(i) / steps));
      kit_.step();
    }
    kit_.touchEnded(to);
    kit_.step();
  }

  StageTestKit kit_;
  ScrollView* view_ = nullptr;
  Button* button_ = nullptr;
  int clicks_ = 0;
};

TEST_F(ScrollViewTest, ChildrenLiveInTheInnerContainerWhichShowsItsTop) {
  EXPECT_EQ(view_->getChildrenCount(), 1u);
  EXPECT_EQ(button_->getParent(), view_->getInnerContainer());
  // 200 - 600 = -400: the list hangs 400 below the view, so its top edge meets the view's.
  EXPECT_EQ(view_->getInnerContainerPosition(), Vec2(0, -400));
  view_->setInnerContainerSize(Size(10, 10));
  EXPECT_EQ(view_->getInnerContainerSize(), Size(200, 200)) << "never smaller than the view";
}

TEST_F(ScrollViewTest, DraggingScrollsAndClampsAtTheEdges) {
  drag(Vec2(50, 20), Vec2(50, 120));  // up by 100: shows more of the list below
  EXPECT_EQ(view_->getInnerContainerPosition(), Vec2(0, -300));
  // Each drag asks for 170: the first goes from -300 to -130, the second would reach 40 and stops
  // at 0, and the third must leave it there.
  drag(Vec2(50, 20), Vec2(50, 190));
  drag(Vec2(50, 20), Vec2(50, 190));
  drag(Vec2(50, 20), Vec2(50, 190));
  EXPECT_EQ(view_->getInnerContainerPosition(), Vec2(0, 0)) << "stops at the bottom of the list";
  drag(Vec2(150, 100), Vec2(50, 100));
  EXPECT_EQ(view_->getInnerContainerPosition().x, 0) << "vertical only";
}

TEST_F(ScrollViewTest, ATapOnAChildClicksButADragStartingOnItScrolls) {
  kit_.tap(Vec2(100, 100));
  kit_.step();
  EXPECT_EQ(clicks_, 1);
  // Starts at the button's centre. The list follows by the full 50, from -400 to -350, and the
  // release must not count as a click.
  drag(Vec2(100, 100), Vec2(100, 150));
  EXPECT_EQ(clicks_, 1) << "the drag took the touch over";
  EXPECT_EQ(view_->getInnerContainerPosition(), Vec2(0, -350));
  // The button has moved up to y = 150, so this drag starts below it, on the view. Even 3 pixels
  // count: -350 + 3 = -347.
  drag(Vec2(100, 50), Vec2(100, 53));
  EXPECT_EQ(view_->getInnerContainerPosition(), Vec2(0, -347)) << "a drag on the view itself moves at once";
}

TEST_F(ScrollViewTest, BouncingPullsPastTheEdgeAndSpringsBack) {
  view_->setBounceEnabled(true);
  drag(Vec2(50, 150), Vec2(50, 90));  // down by 60 past the top
  // Read one frame after the release, while the list is still beyond its limit; without bouncing
  // it would stay at -400.
  EXPECT_LT(view_->getInnerContainerPosition().y, -400);
  kit_.stepSeconds(1);
  EXPECT_EQ(view_->getInnerContainerPosition(), Vec2(0, -400));
}

TEST(ContainerScrollViewTest, ScrollsOneContainerNodeAtItsSize) {
  StageTestKit kit;
  Scene* scene = Scene::create();
  Node* info = Node::create();
  info->setContentSize(Size(150, 450));
  // The caller's node becomes the inner container and keeps its own size, so the start is 150 -
  // 450 = -300. The drag of 100 below brings it to -200.
  ScrollView* view = ScrollView::create(Size(150, 150), info);
  view->setAnchorPoint(Vec2(0, 0));
  scene->addChild(view);
  kit.runScene(scene);
  EXPECT_EQ(view->getContainer(), info);
  EXPECT_EQ(view->getInnerContainerSize(), Size(150, 450));
  EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -300)) << "its top shows first";
  kit.touchBegan(Vec2(50, 20));
  kit.step();
  kit.touchMoved(Vec2(50, 120));
  kit.step();
  kit.touchEnded(Vec2(50, 120));
  kit.step();
  EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -200));
  // Null is allowed: it takes the container out and leaves the view without children.
  view->setContainer(nullptr);
  EXPECT_EQ(view->getChildrenCount(), 0u);
}

}  // namespace
}  // namespace stage::ui
