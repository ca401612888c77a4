/*
 * Checks the text, cloning and exit animation of a PointsLabel. The kit stands in each test before
 * the nodes, so it is destroyed after they are released.
 */
#include "Classes/interfaces/game-scene/nodes/PointsLabel.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/stage/RefPtr.h"
#include "platform/stage/Scene.h"
#include "platform/stage/testkit/StageTestKit.h"

namespace dravlon {
namespace {

TEST(PointsLabelTest, PointsShowWithAnExplicitSign) {
    struct Case {
        int points;
        const char* text;
    };
    const Case cases[] = {{5, "+5"}, {-3, "-3"}, {0, "+0"}, {-120000, "-120000"}};
    stage::StageTestKit kit;
    stage::RefPtr<PointsLabel> label(PointsLabel::create());
    for (const Case& each : cases) {
        label->setPoints(each.points);
        EXPECT_EQ(label->getString(), each.text);
    }
}

TEST(PointsLabelTest, AClonedTemplateIsAPointsLabel) {
    stage::StageTestKit kit;
    stage::RefPtr<PointsLabel> label(PointsLabel::create());
    label->setFontSize(17);
    auto* clone = dynamic_cast<PointsLabel*>(label->clone());
    ASSERT_NE(clone, nullptr);
    EXPECT_FLOAT_EQ(clone->getFontSize(), 17);
}

TEST(PointsLabelTest, TheLabelRisesFadesInTheLastThirtyPercentAndLeaves) {
    stage::StageTestKit kit;
    stage::RefPtr<stage::Scene> scene(stage::Scene::create());
    kit.runScene(scene.get());
    stage::RefPtr<PointsLabel> label(PointsLabel::create());
    label->setPosition(100, 40);
    scene->addChild(label.get());
    label->runAnimation(3, 15);

    kit.stepSeconds(2);
    // 15 units in 3 s make 5 a second: 40 + 2 * 5 = 50.
    EXPECT_NEAR(label->getPositionY(), 50, 0.3f);
    EXPECT_EQ(label->getOpacity(), 255) << "no fade before 2.1 s";
    // At 2.5 s the fade has run 0.4 of its 0.9 s, so the opacity lies strictly between its ends.
    kit.stepSeconds(0.5f);
    EXPECT_LT(label->getOpacity(), 255);
    EXPECT_GT(label->getOpacity(), 0);
    // By 3.1 s the label has removed itself from the scene. The RefPtr keeps it alive for the last
    // checks.
    kit.stepSeconds(0.6f);
    EXPECT_EQ(label->getParent(), nullptr);
    EXPECT_NEAR(label->getPositionY(), 55, 0.01f);
}

} // namespace
} // namespace dravlon
