/*
 * Drives widgets in a running scene with simulated touches and checks their clicks, touch events,
 * layout, text measuring and cloning. The fixture starts a new scene for each test, and the
 * listeners it installs write into its own counters. A touch test sends taps or single touch
 * phases to the kit, calls step, and then reads those counters. The layout, text and clone checks
 * read the widgets directly, mostly without a step in between.
 */
#include <gtest/gtest.h>

#include "platform/stage/Scene.h"
#include "platform/stage/gl/Label.h"
#include "platform/stage/testkit/StageTestKit.h"
#include "platform/stage/ui/Button.h"
#include "platform/stage/ui/Layout.h"
#include "platform/stage/ui/Text.h"

namespace stage::ui {
namespace {

// The listeners capture this fixture, and GoogleTest builds a new one per test, so the counters
// start empty each time.
class WidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene_ = Scene::create();
    kit_.runScene(scene_);
  }

  // A 100 x 40 button centred at (240, 160) that counts its clicks and touch events.
  Button* addButton() {
    Button* button = Button::create();
    // Adaption goes off so that the size set next holds; the tap positions in the tests are worked
    // out from it.
    button->ignoreContentAdaptWithSize(false);
    button->setContentSize(Size(100, 40));
    // With its centre here the button spans x 190 to 290 and y 140 to 180.
    button->setPosition(Vec2(240, 160));
    button->addClickEventListener([this](Ref*) { ++clicks_; });
    button->addTouchEventListener([this](Ref*, Widget::TouchEventType type) { events_.push_back(type); });
    scene_->addChild(button);
    return button;
  }

  StageTestKit kit_;
  Scene* scene_ = nullptr;
  int clicks_ = 0;
  std::vector<Widget::TouchEventType> events_;
};

TEST_F(WidgetTest, ATapInsideClicksAndOneOutsideDoesNot) {
  addButton();
  kit_.tap(Vec2(289, 178));  // just inside the top right corner
  kit_.step();
  EXPECT_EQ(clicks_, 1);
  // The right edge lies at 240 + 50 = 290, so this tap misses by 2 while its y is still within the
  // button.
  kit_.tap(Vec2(292, 160));
  kit_.step();
  EXPECT_EQ(clicks_, 1);
  // The missed tap adds nothing to the list, not even a Began or a Canceled.
  EXPECT_EQ(events_, (std::vector<Widget::TouchEventType>{Widget::TouchEventType::Began, Widget::TouchEventType::Ended}));
}

TEST_F(WidgetTest, AWidgetScaledToNothingTakesNoTouch) {
  Button* button = addButton();
  // A zero on either axis flattens the button to a line or a point, and such a transform has no
  // inverse that could map a touch back to local coordinates.
  for (const Vec2 scale : {Vec2(1, 0), Vec2(0, 1), Vec2(0, 0)}) {
    button->setScale(scale.x, scale.y);
    kit_.tap(Vec2(240, 160));
    // A tap far from the button catches a hit test that would accept any point once the scale is
    // zero.
    kit_.tap(Vec2(20, 20));
    kit_.step();
    EXPECT_EQ(clicks_, 0);
  }
  // Clicking again at full scale proves that the zero counts came from the scale and not from a
  // dead listener.
  button->setScale(1);
  kit_.tap(Vec2(240, 160));
  kit_.step();
  EXPECT_EQ(clicks_, 1);
}

TEST_F(WidgetTest, ATouchMovedOffTheButtonIsCancelledNotClicked) {
  Button* button = addButton();
  kit_.touchBegan(Vec2(240, 160));
  kit_.step();
  EXPECT_TRUE(button->isHighlighted());
  // The point is outside the button, so the highlight must drop on the move, before the touch
  // ends.
  kit_.touchMoved(Vec2(400, 300));
  kit_.step();
  EXPECT_FALSE(button->isHighlighted());
  kit_.touchEnded(Vec2(400, 300));
  kit_.step();
  EXPECT_EQ(clicks_, 0);
  // Just the last event is compared, which leaves open what is reported between Began and the end.
  EXPECT_EQ(events_.back(), Widget::TouchEventType::Canceled);
}

TEST_F(WidgetTest, DisabledOrHiddenWidgetsAndThoseUnderADisabledParentTakeNoTouch) {
  Layout* parent = Layout::create();
  parent->setContentSize(Size(480, 320));
  // Anchored at its lower left corner, the parent shares the scene's origin, so (240, 160) means
  // the same point in both.
  parent->setAnchorPoint(Vec2(0, 0));
  scene_->addChild(parent);
  Button* button = Button::create();
  button->ignoreContentAdaptWithSize(false);
  button->setContentSize(Size(100, 40));
  button->setPosition(Vec2(240, 160));
  button->addClickEventListener([this](Ref*) { ++clicks_; });
  parent->addChild(button);

  // Each barrier is lifted before the next is tried, so one alone blocks each tap. The count is
  // read once after all three, since a single leaked click would already make it nonzero.
  button->setEnabled(false);
  kit_.tap(Vec2(240, 160));
  kit_.step();
  button->setEnabled(true);
  button->setVisible(false);
  kit_.tap(Vec2(240, 160));
  kit_.step();
  button->setVisible(true);
  parent->setEnabled(false);
  kit_.tap(Vec2(240, 160));
  kit_.step();
  EXPECT_EQ(clicks_, 0);
  parent->setEnabled(true);
  kit_.tap(Vec2(240, 160));
  kit_.step();
  EXPECT_EQ(clicks_, 1);
}

TEST_F(WidgetTest, PercentSizesAndPositionsFollowTheParent) {
  Widget* parent = Widget::create();
  parent->setContentSize(Size(480, 320));
  Widget* child = Widget::create();
  child->setSizeType(Widget::SizeType::Percent);
  // Percent values are fractions of the parent: 480 * 0.5 = 240 wide and 320 * 0.25 = 80 high.
  child->setSizePercent(Vec2(0.5f, 0.25f));
  child->setPositionType(Widget::PositionType::Percent);
  child->setPositionPercent(Vec2(0.5f, 0.5f));
  parent->addChild(child);
  scene_->addChild(parent);
  kit_.step();
  EXPECT_EQ(child->getContentSize(), Size(240, 80));
  EXPECT_EQ(child->getPosition(), Vec2(240, 160));
  // No step follows, so the child must be laid out again within this call: 200 * 0.5 = 100 and 100
  // * 0.25 = 25.
  parent->setContentSize(Size(200, 100));
  EXPECT_EQ(child->getContentSize(), Size(100, 25));
  EXPECT_EQ(child->getPosition(), Vec2(100, 50));
}

TEST_F(WidgetTest, PartsAreNotChildrenButFollowTheWidget) {
  Button* button = addButton();
  button->setTitleText("OK");
  // The button's own renderers sit in a separate protected list, yet they have the button as
  // parent and share its running state and opacity.
  EXPECT_EQ(button->getChildrenCount(), 0u);
  EXPECT_EQ(button->getProtectedChildren().size(), 4u);
  EXPECT_EQ(button->getTitleRenderer()->getParent(), button);
  EXPECT_TRUE(button->getTitleRenderer()->isRunning());
  button->setOpacity(100);
  EXPECT_EQ(button->getTitleRenderer()->getDisplayedOpacity(), 100);
  button->removeFromParent();
  EXPECT_FALSE(button->getTitleRenderer()->isRunning());
}

TEST_F(WidgetTest, TextSizeFollowsItsStringUntilAdaptionIsOff) {
  Text* text = Text::create("Xin chào", "Arial", 20);
  const Size oneLine = text->getContentSize();
  EXPECT_GT(oneLine.width, 0);
  text->setString("Xin chào các bạn");
  EXPECT_GT(text->getContentSize().width, oneLine.width);
  text->ignoreContentAdaptWithSize(false);
  text->setContentSize(Size(50, 50));
  text->setString("a much longer line of text than before");
  // With adaption off, the longer string must leave the explicit size alone.
  EXPECT_EQ(text->getContentSize(), Size(50, 50));
}

TEST_F(WidgetTest, CloneCopiesStateAndChildWidgets) {
  Button* button = addButton();
  button->setTitleText("Play");
  button->setZoomScale(0.2f);
  button->addChild(Text::create("child", "Arial", 10), 0, "label");
  auto* copy = dynamic_cast<Button*>(button->clone());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getTitleText(), "Play");
  EXPECT_FLOAT_EQ(copy->getZoomScale(), 0.2f);
  EXPECT_EQ(copy->getContentSize(), Size(100, 40));
  // Looking the child up by name and type shows that the clone has its own label widget, with the
  // name kept.
  ASSERT_NE(dynamic_cast<Text*>(copy->getChildByName("label")), nullptr);
  copy->setPosition(Vec2(100, 100));
  scene_->addChild(copy);
  // The clone spans x 50 to 150 and the original starts at 190, so this click can come from the
  // clone alone. Its copied listener still counts into this fixture.
  kit_.tap(Vec2(100, 100));
  kit_.step();
  EXPECT_EQ(clicks_, 1) << "the clone keeps the click listener";
}

}  // namespace
}  // namespace stage::ui
