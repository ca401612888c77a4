/*
 * Exercises an edit box, a switch and a button through simulated touches on a running scene. The
 * fixture puts up an empty scene, and each test adds its control at (240, 160), where its taps
 * land. After a touch the tests step a frame before they look at the result. Callbacks are
 * collected in lists or counters, so both the order and the number of reports can be compared.
 */
#include <gtest/gtest.h>

#include "platform/stage/Scene.h"
#include "platform/stage/gl/Image.h"
#include "platform/stage/gl/Scale9Sprite.h"
#include "platform/stage/gl/Sprite.h"
#include "platform/stage/gl/SpriteFrame.h"
#include "platform/stage/gl/Texture2D.h"
#include "platform/stage/testkit/StageTestKit.h"
#include "platform/stage/ui/ControlButton.h"
#include "platform/stage/ui/EditBox.h"
#include "platform/stage/ui/Switch.h"

namespace stage::ui {
namespace {

// Four bytes of 255 per pixel make an opaque white picture; only its size matters to these tests.
Texture2D* plainTexture(int width, int height) {
  std::vector<unsigned char> pixels(static_cast<std::size_t>(width * height * 4), 255);
  Texture2D* texture = Texture2D::create();
  texture->initWithData(pixels.data(), width, height);
  return texture;
}

Sprite* plainSprite(int width, int height) { return Sprite::createWithTexture(plainTexture(width, height)); }

// Writes every event into one list, so a test can compare their order. The return entry also keeps
// the text as it stood at that moment.
class Recorder : public EditBoxDelegate {
 public:
  void editBoxEditingDidBegin(EditBox*) override { events.push_back("begin"); }
  void editBoxEditingDidEnd(EditBox*) override { events.push_back("end"); }
  void editBoxReturn(EditBox* box) override { events.push_back("return " + box->getText()); }
  std::vector<std::string> events;
};

class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene_ = Scene::create();
    kit_.runScene(scene_);
  }
  // Declared before the kit and so destroyed after it: a box that goes down with the kit still has
  // a valid delegate.
  Recorder recorder_;
  StageTestKit kit_;
  Scene* scene_ = nullptr;
};

TEST_F(ControlsTest, EditBoxOpensOnATapTypesInCapitalsAndReturns) {
  EditBox* box = EditBox::create(Size(200, 50), Scale9Sprite::create());
  box->setPosition(Vec2(240, 160));
  box->setInputFlag(EditBox::InputFlag::InitialCapsAllCharacters);
  // Set before the tap, or the begin event would go unrecorded.
  box->setDelegate(&recorder_);
  scene_->addChild(box);
  kit_.tap(Vec2(240, 160));
  kit_.step();
  EXPECT_TRUE(box->isEditing());
  EXPECT_EQ(EditBox::getFocused(), box);
  box->insertText("add money 500");
  box->insertText("x");
  // Removes only the x typed just before, so the text ends as ADD MONEY 500. The lower case input
  // shows that the flag does the capitals.
  box->deleteBackward();
  box->pressReturn();
  EXPECT_FALSE(box->isEditing());
  // Return also closes the editing, and the end event comes before the return event.
  EXPECT_EQ(recorder_.events, (std::vector<std::string>{"begin", "end", "return ADD MONEY 500"}));
}

TEST_F(ControlsTest, SwitchFlipsOnATapAndSlidesItsThumb) {
  // Three pictures of 80 x 30 and a thumb of 30 x 30; the control takes the larger size.
  Switch* control = Switch::create(plainSprite(80, 30), plainSprite(80, 30), plainSprite(80, 30), plainSprite(30, 30));
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(control->getContentSize(), Size(80, 30));
  std::vector<bool> changes;
  control->addValueChangedListener([&changes](Switch*, bool on) { changes.push_back(on); });
  control->setPosition(Vec2(240, 160));
  scene_->addChild(control);
  // With false as second argument the thumb is at its end at once, without a slide. The listener
  // is still told, which gives the first entry in changes.
  control->setOn(true, false);
  EXPECT_FLOAT_EQ(control->getThumbPosition(), 1);
  kit_.tap(Vec2(240, 160));
  kit_.step();
  EXPECT_FALSE(control->isOn());
  // Slightly longer than the slide, so the thumb has surely arrived at 0.
  kit_.stepSeconds(Switch::SlideDuration + 0.05f);
  EXPECT_FLOAT_EQ(control->getThumbPosition(), 0);
  control->setOn(false);
  EXPECT_EQ(changes, (std::vector<bool>{true, false})) << "no report without a change";
}

TEST_F(ControlsTest, ControlButtonShowsTheBackgroundOfItsState) {
  ControlButton* button = ControlButton::create();
  Scale9Sprite* normal = Scale9Sprite::createWithSpriteFrame(
      SpriteFrame::createWithTexture(plainTexture(60, 20), Rect(0, 0, 60, 20)));
  Scale9Sprite* pressed = Scale9Sprite::createWithSpriteFrame(
      SpriteFrame::createWithTexture(plainTexture(60, 20), Rect(0, 0, 60, 20)));
  button->setBackgroundSpriteForState(normal, ControlButton::State::Normal);
  button->setBackgroundSpriteForState(pressed, ControlButton::State::Highlighted);
  EXPECT_EQ(button->getContentSize(), Size(60, 20));
  int presses = 0;
  button->setTouchUpInside([&presses](Ref*) { ++presses; });
  button->setPosition(Vec2(240, 160));
  scene_->addChild(button);
  EXPECT_TRUE(normal->isVisible());
  EXPECT_FALSE(pressed->isVisible());
  // Press and release are sent apart, so the highlighted state can be seen while the finger is
  // down.
  kit_.touchBegan(Vec2(240, 160));
  kit_.step();
  EXPECT_TRUE(pressed->isVisible());
  EXPECT_FALSE(normal->isVisible());
  kit_.touchEnded(Vec2(240, 160));
  kit_.step();
  // The release lies inside the button, so it counts as one press, and the normal background
  // returns.
  EXPECT_EQ(presses, 1);
  EXPECT_TRUE(normal->isVisible());
  button->setEnabled(false);
  EXPECT_TRUE(normal->isVisible()) << "no disabled picture: the normal one";
  // A picture that cannot be loaded is reported by the return value.
  EXPECT_FALSE(button->setBackgroundFileForState("/nonexistent.png", ControlButton::State::Selected));
}

}  // namespace
}  // namespace stage::ui
