#include "Classes/helpers/Conversions.h"

#include <gtest/gtest.h>

#include "platform/stage/Log.h"
#include "platform/stage/Node.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/testkit/StageTestKit.h"
#include "tests/Classes/agents/FakePlatformHost.h"

namespace dravlon {
namespace {

TEST(ConversionsTest, DpPixelsAndPointsOnATwoPixelsPerPointFrame) {
    stage::StageTestKit kit;  // 960 pixels wide, 480 points wide
    InstalledPlatform platform;
    platform.host->dipScale = 3;
    EXPECT_FLOAT_EQ(convertDpToPixel(10), 30);
    EXPECT_FLOAT_EQ(convertPixelToDp(30), 10);
    EXPECT_FLOAT_EQ(convertPixelToPoint(20), 10);
    EXPECT_FLOAT_EQ(convertPointToPixel(10), 20);
    EXPECT_FLOAT_EQ(convertDpToPoint(10), 15);
    EXPECT_FLOAT_EQ(convertPointToDp(15), 10);
}

class NodeConversionsTest : public ::testing::Test {
protected:
    NodeConversionsTest() {
        root->addChild(middle);
        middle->addChild(leaf);
        root->setRotation(10);
        middle->setRotation(20);
        leaf->setRotation(30);
        root->setScale(2);
        middle->setScale(3);
        leaf->setScale(0.5f);
    }

    stage::StageTestKit kit;
    stage::Node* root = stage::Node::create();
    stage::Node* middle = stage::Node::create();
    stage::Node* leaf = stage::Node::create();
    stage::RefPtr<stage::Node> keepRoot{root};
    stage::RefPtr<stage::Node> keepOutsider{stage::Node::create()};
};

TEST_F(NodeConversionsTest, RotationAndScaleUpToTheWorldOrAnAncestor) {
    EXPECT_FLOAT_EQ(convertToWorldRotation(leaf, 5), 65);
    EXPECT_FLOAT_EQ(convertToNodeRotation(leaf, 65), 5);
    EXPECT_FLOAT_EQ(convertToAncestorRotation(leaf, root, 5), 55);
    EXPECT_FLOAT_EQ(convertToAncestorRotation(leaf, leaf, 5), 5);
    EXPECT_FLOAT_EQ(convertToWorldScale(leaf, 1), 3);
    EXPECT_FLOAT_EQ(convertToNodeScale(leaf, 3), 1);
    EXPECT_FLOAT_EQ(convertToAncestorScale(leaf, root, 2), 3);
    EXPECT_FALSE(kit.logContains(stage::Log::AssertTag));
}

TEST_F(NodeConversionsTest, AnAncestorThatIsNotOneStopsAtTheRootWithAnAssertionLine) {
    EXPECT_FLOAT_EQ(convertToAncestorRotation(leaf, keepOutsider.get(), 5), 65);
    EXPECT_TRUE(kit.logContains("function:convertToAncestorRotation"));
    EXPECT_FLOAT_EQ(convertToAncestorScale(leaf, keepOutsider.get(), 1), 3);
    EXPECT_TRUE(kit.logContains("function:convertToAncestorScale"));
}

TEST_F(NodeConversionsTest, AZeroScaleConvertsToZero) {
    middle->setScale(0);
    EXPECT_FLOAT_EQ(convertToNodeScale(leaf, 3), 0);
}

} // namespace
} // namespace dravlon
