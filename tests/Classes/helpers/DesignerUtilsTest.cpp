#include "Classes/helpers/DesignerUtils.h"

#include <gtest/gtest.h>

#include "platform/designer/DesignerReader.h"
#include "platform/stage/FileUtils.h"
#include "platform/stage/Scene.h"
#include "platform/stage/testkit/StageTestKit.h"

namespace dravlon {
namespace {

TEST(DesignerUtilsTest, OpensAFilesRootAloneOrFullyOpaqueInANewScene) {
    stage::StageTestKit kit;
    stage::FileUtils::getInstance()->addSearchPath(DRAVLON_HELPERS_FIXTURES, true);
    DesignerUtils& utils = DesignerUtils::getInstance();

    stage::Node* node = utils.openNode("sample/Panel");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getName(), "panel");
    EXPECT_EQ(node->getOpacity(), 40);
    ASSERT_NE(node->getChildByName("shade"), nullptr);

    stage::Scene* scene = utils.openScene("sample/Panel");
    ASSERT_NE(scene, nullptr);
    stage::Node* root = scene->getChildByName("panel");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getOpacity(), 255);
    EXPECT_NE(root->getChildByName("shade"), nullptr);

    EXPECT_EQ(utils.openNode("sample/Missing"), nullptr);
    EXPECT_EQ(utils.openScene("sample/Missing"), nullptr);
    EXPECT_TRUE(kit.logContains(designer::DesignerReader::LogTag));
}

} // namespace
} // namespace dravlon
