#include "Classes/helpers/EmotionUtils.h"

#include <gtest/gtest.h>

#include "Classes/effects/Emotions.h"
#include "platform/stage/Scene.h"
#include "platform/stage/gl/Sprite.h"
#include "platform/stage/gl/SpriteFrame.h"
#include "platform/stage/gl/SpriteFrameCache.h"
#include "platform/stage/testkit/StageTestKit.h"

namespace dravlon {
namespace {

class EmotionUtilsTest : public ::testing::Test {
protected:
    EmotionUtilsTest() {
        stage::SpriteFrameCache::getInstance()->addSpriteFrame(
            stage::SpriteFrame::createWithTexture(nullptr, stage::Rect(0, 0, 8, 8)),
            emotions::Sleepy.getTextureName());
        scene->addChild(container);
        kit.runScene(scene);
    }
    ~EmotionUtilsTest() override {
        stage::SpriteFrameCache::getInstance()->removeSpriteFrameByName(emotions::Sleepy.getTextureName());
    }

    stage::StageTestKit kit;
    stage::Scene* scene = stage::Scene::create();
    stage::Node* container = stage::Node::create();
};

TEST_F(EmotionUtilsTest, ShownAtTheOriginAndRemovedAfterItsTime) {
    EmotionUtils::showEmotionSprite(emotions::Sleepy, container, stage::Vec2{40, 50}, 3);
    ASSERT_EQ(container->getChildrenCount(), 1u);
    EXPECT_EQ(container->getChildren()[0]->getPosition(), (stage::Vec2{0, 0}));
    kit.stepSeconds(2.9f);
    EXPECT_EQ(container->getChildrenCount(), 1u);
    kit.stepSeconds(0.2f);
    EXPECT_EQ(container->getChildrenCount(), 0u);
}

TEST_F(EmotionUtilsTest, StoppingTheContainersActionsStillRemovesIt) {
    EmotionUtils::showEmotionSprite(emotions::Sleepy, container, stage::Vec2{0, 0}, 1);
    container->stopAllActions();
    kit.stepSeconds(1.1f);
    EXPECT_EQ(container->getChildrenCount(), 0u);
}

} // namespace
} // namespace dravlon
