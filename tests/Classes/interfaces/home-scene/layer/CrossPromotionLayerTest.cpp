/*
 * Checks the promotion panel that slides in from the right edge: how it rests, how the handle and
 * outside touches move it, and how it looks after the dim layer behind it. The panel is put in a
 * scene and driven by touches and stepped time, while a recorder keeps the screens and events it
 * reports. A listener placed beneath counts the touches that get past the panel, which tells
 * swallowing from letting through. The dim layer is the panel's sibling, so the tests that remove
 * and add nodes watch that exactly one remains.
 */
#include "Classes/interfaces/home-scene/layer/CrossPromotionLayer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/common/MultilingualLabel.h"
#include "Classes/common/PromotionButton.h"
#include "Classes/services/AnalyticsInterface.h"
#include "Classes/services/ServiceLocator.h"
#include "platform/stage/Director.h"
#include "platform/stage/EventDispatcher.h"
#include "platform/stage/EventListenerTouchOneByOne.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/gl/ClippingNode.h"
#include "platform/stage/gl/LayerColor.h"
#include "platform/stage/gl/Sprite.h"
#include "platform/stage/gl/SpriteFrame.h"
#include "platform/stage/ui/Button.h"
#include "platform/stage/ui/ScrollView.h"
#include "tests/Classes/common/BuiltResourcesFixture.h"
#include "tests/Classes/common/RecordingAnalytics.h"

namespace dravlon {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class CrossPromotionLayerTest : public BuiltResourcesFixture {
protected:
    // The distance of the slide: when open, the panel's x is the window width less 200.
    static constexpr float PanelWidth = 200;

    CrossPromotionLayerTest() {
        ServiceLocator::registerAnalytics(std::make_unique<RecordingAnalytics>(screens, &events));
        // Whatever lies beneath the panel hears the touches that the panel lets through.
        beneath = stage::EventListenerTouchOneByOne::create();
        beneath->onTouchBegan = [this](stage::Touch*, stage::Event*) {
            ++touchesBeneath;
            return true;
        };
        // At this priority the panel's own listener gets a touch first, and the count rises just
        // when the panel does not swallow it.
        scene->getEventDispatcher()->addEventListenerWithFixedPriority(beneath, 1);
    }
    // This body runs before the members are destroyed. The listener's callback holds this fixture
    // and the recorder fills its lists, so both must be withdrawn here.
    ~CrossPromotionLayerTest() override {
        scene->getEventDispatcher()->removeEventListener(beneath);
        ServiceLocator::deregisterAnalytics();
    }

    // Unlike a bare openNode, this lets the panel enter a scene, which is when it reports its
    // screen and makes its dim layer. Z-order 5 leaves room for that layer below it.
    stage::RefPtr<CrossPromotionLayer> enter() {
        stage::RefPtr<CrossPromotionLayer> panel(CrossPromotionLayer::openNode());
        scene->addChild(panel.get(), 5);
        kit.step();
        return panel;
    }

    // Node positions are relative to the parent and touches are in world space. The 0.3 seconds
    // outlast the slide, so a caller finds the panel at rest.
    void tap(const stage::Node* node) {
        kit.tap(node->getParent()->convertToWorldSpace(node->getPosition()));
        kit.stepSeconds(0.3f);
    }

    std::vector<stage::LayerColor*> layersInScene() const {
        std::vector<stage::LayerColor*> layers;
        for (stage::Node* child : scene->getChildren()) {
            if (auto* layer = dynamic_cast<stage::LayerColor*>(child)) {
                layers.push_back(layer);
            }
        }
        return layers;
    }

    static std::vector<PromotionButton*> tiles(const CrossPromotionLayer& panel) {
        std::vector<PromotionButton*> found;
        for (stage::Node* child : panel.getItemContainer()->getChildren()) {
            if (auto* tile = dynamic_cast<PromotionButton*>(child)) {
                found.push_back(tile);
            }
        }
        return found;
    }

    float windowWidth() const { return stage::Director::getInstance()->getWinSize().width; }

    std::vector<std::string> screens;
    std::vector<std::string> events;
    stage::EventListenerTouchOneByOne* beneath = nullptr;
    int touchesBeneath = 0;
};

TEST_F(CrossPromotionLayerTest, LoadedPanelRestsClosedBeyondTheRightEdgeWithFourTilesTwoToARow) {
    // Not added to any scene: the closed position, the tiles and the sweeping light must be ready
    // from loading alone.
    stage::RefPtr<CrossPromotionLayer> panel(CrossPromotionLayer::openNode());
    ASSERT_NE(panel.get(), nullptr);
    ASSERT_NE(panel->getActiveButton(), nullptr);
    ASSERT_NE(panel->getItemContainer(), nullptr);
    EXPECT_FALSE(panel->isShown());
    EXPECT_FLOAT_EQ(panel->getPositionX(), windowWidth());
    EXPECT_EQ(panel->getItemContainer()->getDirection(), stage::ui::ScrollView::Direction::Vertical);
    EXPECT_TRUE(panel->getItemContainer()->isBounceEnabled());

    const std::vector<PromotionButton*> found = tiles(*panel);
    ASSERT_EQ(found.size(), 4u);
    const std::vector<std::string> titles = {"Phỏm", "Mậu Binh", "Cờ Tướng", "Xì Tố"};
    for (std::size_t index = 0; index < found.size(); ++index) {
        SCOPED_TRACE(index);
        ASSERT_NE(found[index]->getTitle(), nullptr);
        EXPECT_EQ(found[index]->getTitle()->getString(), titles[index]);
        ASSERT_NE(found[index]->getIcon(), nullptr);
        const stage::SpriteFrame* icon =
            stage::SpriteFrameCache::getInstance()->getSpriteFrameByName(found[index]->getIconFrame());
        ASSERT_NE(icon, nullptr);
        // The cached frame's rectangle is compared with what the sprite draws, so a wrong picture
        // would show up even when the frame name is right.
        EXPECT_EQ(found[index]->getIcon()->getTextureRect(), icon->getRect());
    }
    // Two to a row, the first row on top.
    EXPECT_FLOAT_EQ(found[0]->getPositionY(), found[1]->getPositionY());
    EXPECT_LT(found[0]->getPositionX(), found[1]->getPositionX());
    EXPECT_FLOAT_EQ(found[0]->getPositionX(), found[2]->getPositionX());
    EXPECT_GT(found[0]->getPositionY(), found[2]->getPositionY());

    // The light sweeps across the handle, added on, clipped to it.
    const stage::ClippingNode* clip = nullptr;
    for (stage::Node* child : panel->getActiveButton()->getChildren()) {
        clip = clip != nullptr ? clip : dynamic_cast<stage::ClippingNode*>(child);
    }
    ASSERT_NE(clip, nullptr);
    ASSERT_EQ(clip->getChildren().size(), 1u);
    auto* light = dynamic_cast<stage::Sprite*>(clip->getChildren().front());
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->getBlendFunc(), stage::BlendFunc::additive());
    EXPECT_EQ(light->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(assertionLines(""), 0u);
}

TEST_F(CrossPromotionLayerTest, EnteringReportsTheScreenAndPutsAHiddenDimLayerJustBelowThePanel) {
    stage::RefPtr<CrossPromotionLayer> panel = enter();
    // The engine resumes a node as it enters, so both names are reported.
    EXPECT_THAT(screens, ElementsAre("Cross promotion layer", "CrossPromotion layer"));
    ASSERT_NE(panel->getDimLayer(), nullptr);
    EXPECT_EQ(panel->getDimLayer()->getParent(), scene);
    EXPECT_LT(panel->getDimLayer()->getLocalZOrder(), panel->getLocalZOrder());
    EXPECT_EQ(panel->getDimLayer()->getOpacity(), CrossPromotionLayer::DimOpacity);
    EXPECT_FALSE(panel->getDimLayer()->isVisible());

    // A bare resume adds just the first name, which ties "Cross promotion layer" to resuming and
    // "CrossPromotion layer" to entering.
    panel->pause();
    panel->resume();
    EXPECT_THAT(screens, ElementsAre("Cross promotion layer", "CrossPromotion layer", "Cross promotion layer"));
}

TEST_F(CrossPromotionLayerTest, TheHandleSlidesThePanelInAndOutAndIsIgnoredWhileItMoves) {
    stage::RefPtr<CrossPromotionLayer> panel = enter();
    tap(panel->getActiveButton());
    EXPECT_TRUE(panel->isShown());
    EXPECT_FLOAT_EQ(panel->getPositionX(), windowWidth() - PanelWidth);
    EXPECT_TRUE(panel->getDimLayer()->isVisible());
    ASSERT_NE(panel->getArrow(), nullptr);
    EXPECT_TRUE(panel->getArrow()->isFlippedX()) << "the arrow points out while the panel is shown";
    EXPECT_THAT(played, ElementsAre(SoundEffect::ButtonClick));
    EXPECT_THAT(events, ElementsAre("Cross promotion layer/Action button//-1"));

    // A second press before the slide is over clicks and reports, and changes nothing.
    panel->onActiveButtonPressed();
    // One frame starts the closing slide without ending it, so the next press falls in the middle.
    kit.step();
    EXPECT_TRUE(panel->isMoving());
    panel->onActiveButtonPressed();
    // Had the press in mid-slide been obeyed, the panel would not come to rest closed at the
    // window's right edge.
    kit.stepSeconds(0.3f);
    EXPECT_FALSE(panel->isMoving());
    EXPECT_FALSE(panel->isShown());
    EXPECT_FLOAT_EQ(panel->getPositionX(), windowWidth());
    EXPECT_FALSE(panel->getDimLayer()->isVisible());
    EXPECT_FALSE(panel->getArrow()->isFlippedX()) << "and in while it is closed";
    // Opening, closing and the ignored press each click and report once, hence three of both.
    EXPECT_EQ(played.size(), 3u);
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(CrossPromotionLayerTest, WhileShownATouchOffThePanelIsSwallowedAndClosesIt) {
    stage::RefPtr<CrossPromotionLayer> panel = enter();
    const stage::Vec2 offThePanel(60, 60);
    // The panel is closed, so this touch passes to the listener beneath and the count goes to 1.
    // The same touch with the panel shown must leave it at 1.
    kit.tap(offThePanel);
    kit.stepSeconds(0.3f);
    EXPECT_EQ(touchesBeneath, 1);
    EXPECT_FALSE(panel->isShown());

    tap(panel->getActiveButton());
    ASSERT_TRUE(panel->isShown());
    kit.tap(offThePanel);
    kit.stepSeconds(0.3f);
    EXPECT_EQ(touchesBeneath, 1);
    EXPECT_FALSE(panel->isShown());
    EXPECT_FALSE(panel->getDimLayer()->isVisible());
    // The close by touch is not a press of the handle.
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(CrossPromotionLayerTest, ATileOnlyClicks) {
    stage::RefPtr<CrossPromotionLayer> panel = enter();
    tap(panel->getActiveButton());
    played.clear();
    PromotionButton* tile = tiles(*panel).front();
    // The handler is called directly. The one event expected afterwards is from the handle press
    // above, so a tile reports nothing and leaves the panel open.
    tile->onActionButtonPressed();
    EXPECT_THAT(played, ElementsAre(SoundEffect::ButtonClick));
    EXPECT_EQ(events.size(), 1u);
    EXPECT_TRUE(panel->isShown());
}

TEST_F(CrossPromotionLayerTest, LeavingTakesTheDimLayerAlongAndEnteringAgainMakesOne) {
    stage::RefPtr<CrossPromotionLayer> panel = enter();
    ASSERT_EQ(layersInScene().size(), 1u);
    // The dim layer is a child of the scene, not of the panel, so it goes only if it is removed as
    // the panel leaves. The local reference keeps the panel alive to be added again.
    panel->removeFromParent();
    EXPECT_THAT(layersInScene(), IsEmpty());
    scene->addChild(panel.get(), 5);
    kit.step();
    EXPECT_EQ(layersInScene().size(), 1u);
    // The new listener still closes the panel.
    tap(panel->getActiveButton());
    kit.tap(stage::Vec2(60, 60));
    kit.stepSeconds(0.3f);
    EXPECT_FALSE(panel->isShown());
    EXPECT_EQ(touchesBeneath, 0);
}

TEST_F(CrossPromotionLayerTest, APanelWhoseParentLeavesAndEntersAgainKeepsOneDimLayerThere) {
    stage::RefPtr<stage::Node> holder(stage::Node::create());
    scene->addChild(holder.get());
    stage::RefPtr<CrossPromotionLayer> panel(CrossPromotionLayer::openNode());
    holder->addChild(panel.get(), 5);
    kit.step();
    // The panel stays a child of the holder while both are out of the scene, so it leaves and
    // enters without being removed itself. Adding a dim layer on the second entry without dropping
    // the first would leave two in the holder.
    holder->removeFromParent();
    scene->addChild(holder.get());
    kit.step();
    std::size_t layers = 0;
    for (stage::Node* child : holder->getChildren()) {
        layers += dynamic_cast<stage::LayerColor*>(child) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(layers, 1u);
    tap(panel->getActiveButton());
    EXPECT_TRUE(panel->getDimLayer()->isVisible());
}

} // namespace
} // namespace dravlon
