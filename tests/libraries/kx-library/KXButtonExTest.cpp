/*
 * Tests the extended button's grey disabled look, press zoom, child container, cloning, touch
 * callbacks and default hit test. Colours need a real drawing surface, so that test uses an
 * off-screen stage and may be skipped; the others run on the kit alone. The button's picture is a
 * solid frame made in memory, which has to be in the frame cache before makeButton() asks for it
 * by name. Touches are queued on the kit and reach the button with the next step, so the tests
 * step after each one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "libraries/kx-library/KXButtonEx.h"
#include "libraries/kx-library/KXDialog.h"
#include "libraries/kx-library/KXDialogManager.h"
#include "libraries/kx-library/KXScale9SpriteWithHsv.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/Scene.h"
#include "platform/stage/Touch.h"
#include "platform/stage/gl/SpriteFrame.h"
#include "platform/stage/gl/SpriteFrameCache.h"
#include "platform/stage/gl/Texture2D.h"
#include "platform/stage/testkit/StageTestKit.h"
#include "tests/platform/stage/gl/OffscreenStage.h"

namespace {

using kx::detail::ButtonEx;

// Puts a 40 x 40 picture of one colour into the shared frame cache, where a button of type Plist
// finds it by name without any image file.
void addSolidFrame(const std::string& name, stage::Color4B colour) {
    std::vector<unsigned char> pixels(40 * 40 * 4);
    // Four bytes make one pixel, so i moves from pixel to pixel.
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = colour.r, pixels[i + 1] = colour.g, pixels[i + 2] = colour.b, pixels[i + 3] = colour.a;
    }
    stage::Texture2D* texture = stage::Texture2D::create();
    texture->initWithData(pixels.data(), 40, 40);
    stage::SpriteFrameCache::getInstance()->addSpriteFrame(
        stage::SpriteFrame::createWithTexture(texture, stage::Rect(stage::Vec2(), texture->getContentSize())), name);
}

// Needs "red.png" in the frame cache. The centre lies at (240, 160), where the tests touch and
// read pixels, and the zoom scale of 0.1 makes a pressed container grow to 1.1.
ButtonEx* makeButton() {
    ButtonEx* button = ButtonEx::create("red.png", "", "", ButtonEx::TextureResType::Plist);
    button->setContentSize({40, 40});
    button->setPosition(240, 160);
    button->setTouchEnabled(true);
    button->setPressedActionEnabled(true);
    button->setZoomScale(0.1f);
    return button;
}

TEST(ButtonEx, ADisabledButtonWithOnlyANormalPictureIsGreyUntilEnabled) {
    stage::OffscreenStage stage;
    if (!stage.ready()) {
        GTEST_SKIP() << "no OpenGL ES 2 context here";
    }
    addSolidFrame("red.png", {255, 0, 0, 255});
    ButtonEx* button = makeButton();
    stage.scene()->addChild(button);
    button->setEnabled(false);
    stage.drawFrame();
    const stage::OffscreenStage::Pixel grey = stage.at(240, 160);
    // Three equal channels make it grey; the common value also fixes how bright the grey is.
    EXPECT_NEAR(grey.r, 79, 3);
    EXPECT_NEAR(grey.g, 79, 3);
    EXPECT_NEAR(grey.b, 79, 3);

    button->setEnabled(true);
    stage.drawFrame();
    const stage::OffscreenStage::Pixel red = stage.at(240, 160);
    EXPECT_GT(red.r, 250);
    EXPECT_LT(red.g, 5);
}

// Shows one button in a running scene without drawing. The frame is added first because
// makeButton() looks it up.
struct ButtonExHeadless : ::testing::Test {
    ButtonExHeadless() {
        addSolidFrame("red.png", {255, 0, 0, 255});
        scene = stage::Scene::create();
        button = makeButton();
        scene->addChild(button);
        kit.runScene(scene);
    }
    // The dialog manager and the frame cache are shared between tests, so both are emptied here,
    // while the kit still exists.
    ~ButtonExHeadless() override {
        kx::dialog::DialogManager::destroyInstance();
        stage::SpriteFrameCache::getInstance()->removeSpriteFrames();
    }
    stage::StageTestKit kit;
    stage::Scene* scene;
    ButtonEx* button;
};

// The container's scale after each frame until `seconds` have passed.
std::vector<float> containerScales(stage::StageTestKit& kit, ButtonEx* button, float seconds) {
    std::vector<float> scales;
    // The small margin absorbs rounding in the sum. For 0.05 s the loop makes three frames of 1/60
    // s; without the margin, a sum just under 0.05 would add a fourth.
    for (float passed = 0; passed < seconds - 1e-4f; passed += stage::StageTestKit::FrameDelta) {
        kit.step();
        scales.push_back(button->getContainer()->getScale());
    }
    return scales;
}

TEST_F(ButtonExHeadless, ThePressZoomsTheContainerOverItsDurationEvenBeneathAnOpenDialog) {
    using ::testing::ElementsAre;
    using ::testing::FloatNear;
    kit.touchBegan({240, 160});
    kit.step(); // the press arrives and the zoom starts
    // Opened after the zoom has started, to show that a dialog on top does not hold it up.
    kx::dialog::Dialog::create()->show();
    // Each of the three frames adds a third of 0.1: 1.0333, 1.0667, 1.1.
    EXPECT_THAT(containerScales(kit, button, 0.05f),
                ElementsAre(FloatNear(1.0333f, 1e-3f), FloatNear(1.0667f, 1e-3f), FloatNear(1.1f, 1e-4f)))
        << "to 1 + the zoom scale in 0.05 s";
    // The zoom is applied to the inner container, and the button's own scale stays untouched.
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
}

TEST_F(ButtonExHeadless, TheReleaseZoomsTheContainerBackOverTheSameDuration) {
    using ::testing::ElementsAre;
    using ::testing::FloatNear;
    kit.touchBegan({240, 160});
    // One frame delivers the press and three complete the zoom, so the way back starts from the
    // full 1.1.
    kit.step(4);
    kit.touchEnded({240, 160});
    kit.step(); // the release arrives and the zoom back starts
    EXPECT_THAT(containerScales(kit, button, 0.05f),
                ElementsAre(FloatNear(1.0667f, 1e-3f), FloatNear(1.0333f, 1e-3f), FloatNear(1.0f, 1e-4f)));
}

TEST_F(ButtonExHeadless, DisablingDuringThePressZoomStopsItAtScaleOne) {
    kit.touchBegan({240, 160});
    // One frame for the press and one of the zoom leave the container at about 1.033, in the
    // middle of growing.
    kit.step(2);
    ASSERT_GT(button->getContainer()->getScale(), 1.0f);
    button->setEnabled(false);
    // Checked before any further frame: disabling itself resets the scale. The five frames that
    // follow would be enough for the rest of the zoom if it were still running.
    EXPECT_FLOAT_EQ(button->getContainer()->getScale(), 1.0f);
    kit.step(5);
    EXPECT_FLOAT_EQ(button->getContainer()->getScale(), 1.0f) << "the zoom does not go on";
}

// The disabled look is itself a saturation of 0 on the normal picture. A value set meanwhile must
// not bring the colour back, but has to be remembered for setEnabled(true); the clicked picture
// takes it at once.
TEST_F(ButtonExHeadless, ASaturationSetWhileDisabledWaitsUntilTheButtonIsEnabled) {
    button->setEnabled(false);
    button->setSaturation(0.5f);
    EXPECT_FLOAT_EQ(button->getRendererNormal()->getSaturation(), 0.0f) << "still grey";
    EXPECT_FLOAT_EQ(button->getRendererClicked()->getSaturation(), 0.5f);
    button->setEnabled(true);
    EXPECT_FLOAT_EQ(button->getRendererNormal()->getSaturation(), 0.5f);
}

TEST_F(ButtonExHeadless, ChildrenLiveInTheContainerAndAStillMoveIsIgnored) {
    stage::Node* badge = stage::Node::create();
    button->addChild(badge, 0, "badge");
    EXPECT_EQ(button->getChildByName("badge"), badge);
    // addChild() on the button passes the child on to the container, so it zooms along with the
    // picture, while lookups and the child count on the button still find it.
    EXPECT_EQ(badge->getParent(), button->getContainer());
    EXPECT_EQ(button->getChildrenCount(), 1u);

    std::vector<stage::ui::Widget::TouchEventType> seen;
    button->addTouchEventListener([&](stage::Ref*, stage::ui::Widget::TouchEventType type) { seen.push_back(type); });
    kit.touchBegan({240, 160});
    kit.step();
    // The same point as before, so no Moved is reported; only the later move by 2 points is.
    kit.touchMoved({240, 160});
    kit.step();
    kit.touchMoved({242, 160});
    kit.step();
    EXPECT_EQ(seen, (std::vector{stage::ui::Widget::TouchEventType::Began, stage::ui::Widget::TouchEventType::Moved}));
}

TEST_F(ButtonExHeadless, ACloneIsAnExtendedButtonWithItsDurationPictureAndChildren) {
    button->setZoomingDuration(0.2f);
    button->addChild(stage::ui::Widget::create(), 0, "badge");
    // The cast fails if clone() yields a plain widget instead of the extended button.
    auto* copy = dynamic_cast<ButtonEx*>(button->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_FLOAT_EQ(copy->getZoomingDuration(), 0.2f);
    EXPECT_TRUE(copy->isNormalTextureLoaded());
    EXPECT_FLOAT_EQ(copy->getZoomScale(), 0.1f);
    ASSERT_NE(copy->getChildByName("badge"), nullptr);
    // The copied child must sit in the copy's own container and not directly under the button.
    EXPECT_EQ(copy->getChildByName("badge")->getParent(), copy->getContainer());
}

// The three setters share one place for a handler, so the one installed last is the only one
// heard. After installing "began" and then "ended", a full touch gives just "ended".
TEST_F(ButtonExHeadless, EachTouchCallbackHearsOnlyItsPhaseAndALaterOneReplacesIt) {
    const struct {
        std::vector<std::string> installed; // in the order of the calls
        std::vector<std::string> heard;
    } cases[] = {
        {{"began"}, {"began"}},
        {{"moved"}, {"moved", "moved"}},
        {{"ended"}, {"ended"}},
        {{"began", "ended"}, {"ended"}},
    };
    for (const auto& c : cases) {
        // Lives for one case only. The next case's handler replaces the one that refers to it, and
        // no touch follows the last case.
        std::vector<std::string> heard;
        for (const std::string& phase : c.installed) {
            ButtonEx::TouchHandler handler = [&heard, phase](stage::Touch* touch, stage::Event* event) {
                // A missing touch or event changes the recorded text, so the comparison below
                // fails with a readable reason.
                heard.push_back(touch != nullptr && event != nullptr ? phase : phase + " without its touch");
            };
            if (phase == "began") {
                button->setTouchBeganCallback(std::move(handler));
            } else if (phase == "moved") {
                button->setTouchMovedCallback(std::move(handler));
            } else {
                button->setTouchEndedCallback(std::move(handler));
            }
        }
        kit.touchBegan({240, 160});
        kit.step();
        // Two moves to different points, hence "moved" is expected twice.
        kit.touchMoved({242, 160});
        kit.step();
        kit.touchMoved({244, 160});
        kit.step();
        kit.touchEnded({244, 160});
        kit.step();
        EXPECT_EQ(heard, c.heard) << "installed last: " << c.installed.back();
    }
}

// The 40 x 20 node covers x from 100 to 140 and y from 50 to 70, with all four edges included:
// (140, 70) hits and (140.1, 60) does not.
TEST(ButtonEx, TheDefaultHitTesterTakesTheNodeRectangleWithItsEdges) {
    stage::StageTestKit kit;
    // The node has no parent to hold it, so this reference keeps it alive.
    stage::RefPtr<stage::Node> node = stage::Node::create();
    node->setContentSize({40, 20});
    node->setPosition(100, 50); // lower left corner at (100, 50) in the world
    const struct {
        stage::Vec2 at;
        bool hit;
    } cases[] = {
        {{120, 60}, true}, {{100, 50}, true}, {{140, 70}, true}, {{99.9f, 60}, false},
        {{140.1f, 60}, false}, {{120, 49.9f}, false}, {{120, 70.1f}, false},
    };
    for (const auto& c : cases) {
        stage::Touch touch;
        touch.start(0, c.at);
        EXPECT_EQ(ButtonEx::getDefaultHitTester()(&touch, node.get()), c.hit) << c.at.x << ", " << c.at.y;
    }
}

} // namespace
