#include "Classes/effects/ActionShake.h"

#include <gtest/gtest.h>

#include "platform/stage/Node.h"
#include "platform/stage/Scene.h"
#include "platform/stage/testkit/StageTestKit.h"

namespace dravlon {
namespace {

TEST(ActionShakeTest, NoiseAtTheOriginIsTheLatticeValue) {
    EXPECT_FLOAT_EQ(ActionShake::noise(0, 0), 1.0f - 1376312589.0f / 1073741824.0f);
}

TEST(ActionShakeTest, NoiseStaysInsideItsRangeOnBothSidesOfZero) {
    for (double x = -40.0; x <= 40.0; x += 0.173) {
        for (const double y : {0.0, -2.5, 3.75}) {
            const float value = ActionShake::noise(x, y);
            EXPECT_GT(value, -1.0f) << x << ", " << y;
            EXPECT_LE(value, 1.0f) << x << ", " << y;
        }
    }
}

TEST(ActionShakeTest, NoiseIsContinuousAcrossZero) {
    EXPECT_NEAR(ActionShake::noise(-1e-6, 0), ActionShake::noise(0, 0), 1e-4);
    EXPECT_NEAR(ActionShake::noise(0, -1e-6), ActionShake::noise(0, 0), 1e-4);
}

class ActionShakeRunTest : public ::testing::Test {
protected:
    ActionShakeRunTest() { kit.runScene(scene); }

    stage::StageTestKit kit;
    stage::Scene* scene = stage::Scene::create();
};

TEST_F(ActionShakeRunTest, OffsetsFollowTheDampingAndEndAtTheOrigin) {
    scene->runAction(ActionShake::create(0.5f, 5, 5));
    for (int frame = 1; frame < 30; ++frame) {
        kit.step();
        // The frame's progress or, if the first step came a frame late, the one before it.
        const float t = (frame - 1) / 30.0f;
        const float damping = (t <= 0.5f ? 1.0f : 2.0f - 2.0f * t) * 5.0f;
        const stage::Vec2 position = scene->getPosition();
        for (const float offset : {position.x, position.y}) {
            EXPECT_GT(offset, -3.0f * damping - 1e-4f) << "frame " << frame;
            EXPECT_LE(offset, damping + 1e-4f) << "frame " << frame;
        }
    }
    kit.step(2);
    EXPECT_EQ(scene->getPosition(), (stage::Vec2{0, 0}));
    EXPECT_EQ(scene->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionShakeRunTest, EachUpdateDrawsAnewSoThePositionKeepsMoving) {
    scene->runAction(ActionShake::create(0.5f, 5, 5));
    kit.step(2);
    const stage::Vec2 first = scene->getPosition();
    kit.step();
    EXPECT_NE(scene->getPosition(), first);
    EXPECT_NE(first, (stage::Vec2{0, 0}));
}

} // namespace
} // namespace dravlon
