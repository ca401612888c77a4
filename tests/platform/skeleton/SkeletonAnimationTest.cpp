/*
 * Tests the stage node that plays and draws a skeleton. Before each test the fixture parses a
 * small atlas and skeleton, passing from atlas to attachment loader to JSON reader to skeleton
 * data, and the tests then build their nodes on that data. One test checks how a node takes its
 * data, one steps a stage to check playback time, and one calls draw directly with a renderer that
 * records the triangles.
 */
#include <gtest/gtest.h>

#include "platform/skeleton/Atlas.h"
#include "platform/skeleton/AtlasAttachmentLoader.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonJson.h"
#include "platform/stage/Director.h"
#include "platform/stage/Scene.h"
#include "platform/stage/testkit/StageTestKit.h"

namespace skeleton {
namespace {

const char* kAtlas = R"(page: hand.png
size: 100,100
region: upright
  xy: 10,20
  size: 30,40
region: turned
  xy: 50,0
  size: 40,20
  rotate: true
)";

const char* kSkeleton = R"({
  "skeleton": {"width": 60, "height": 80},
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "y": 10}],
  "slots": [{"name": "a", "bone": "arm", "attachment": "upright"},
            {"name": "b", "bone": "root", "attachment": "turned", "color": "ffffff80"}],
  "skins": [{"name": "default", "attachments": {"a": {"upright": {"width": 30, "height": 40}},
                                                "b": {"turned": {"x": 100, "width": 40, "height": 20}}}}],
  "animations": {"rise": {"bones": {"arm": {"translate": [{"time": 0, "y": 0}, {"time": 1, "y": 60}]}}}}
})";

// Keeps the triangles the node hands to the renderer.
class RecordingRenderer : public stage::Renderer {
 public:
  void beginFrame(const stage::Size&, const stage::Mat4&) override {}
  void endFrame() override {}
  void pushTransform(const stage::Mat4&) override {}
  void popTransform() override {}
  void drawQuad(const stage::QuadCommand&) override {}
  // Copies the vertices because the test reads them after draw has returned. A call replaces what
  // the one before it left, so finding both slots here means they came in a single command.
  void drawTriangles(const stage::TrianglesCommand& command) override {
    vertices.assign(command.vertices, command.vertices + command.vertexCount);
    indexCount = command.indexCount;
  }
  void beginStencilMask(bool, float) override {}
  void beginStencilContent() override {}
  void endStencil() override {}

  std::vector<stage::Vertex> vertices;
  std::size_t indexCount = 0;
};

class SkeletonAnimationTest : public ::testing::Test {
 protected:
  // The loader is built from the atlas and the reader from the loader, which fixes the order. A
  // failed ASSERT leaves SetUp early and GoogleTest then skips the test body, so the tests use
  // data_ without checking it.
  void SetUp() override {
    std::string error;
    atlas_ = Atlas::parse(kAtlas, "", error);
    ASSERT_TRUE(atlas_) << error;
    loader_ = std::make_unique<AtlasAttachmentLoader>(*atlas_);
    SkeletonJson reader(*loader_);
    data_ = reader.readSkeletonData(kSkeleton);
    ASSERT_TRUE(data_) << reader.getError();
  }

  std::unique_ptr<Atlas> atlas_;
  std::unique_ptr<AtlasAttachmentLoader> loader_;
  std::unique_ptr<SkeletonData> data_;
  // Declared last and therefore destroyed first: the stage goes down while the data its nodes were
  // made from still exists.
  stage::StageTestKit kit_;
};

TEST_F(SkeletonAnimationTest, AnEmptyNodeTakesItsDataOnce) {
  SkeletonAnimation* node = SkeletonAnimation::create();
  EXPECT_FALSE(node->hasData());
  EXPECT_EQ(node->setAnimation(0, "rise", true), nullptr);
  // A refused null does not use up the one initialisation, so the next call still succeeds.
  EXPECT_FALSE(node->initWithData(nullptr));
  ASSERT_TRUE(node->initWithData(data_.get()));
  EXPECT_FALSE(node->initWithData(data_.get()));
  EXPECT_EQ(node->getContentSize().width, 60);
  EXPECT_TRUE(node->setAnimation(0, "rise", true));
}

TEST_F(SkeletonAnimationTest, PlaysByTheFrameDeltaWhileOnStage) {
  stage::Scene* scene = stage::Scene::create();
  SkeletonAnimation* node = SkeletonAnimation::createWithData(data_.get());
  scene->addChild(node);
  node->setTimeScale(0.5f);
  node->setAnimation(0, "rise", true);
  kit_.runScene(scene);
  kit_.step(59);  // about 60 frames of 1/60 s at half speed: half a second of animation
  // The arm rests at y 10 and the animation adds 60 per second, so half a second gives 40. One
  // frame at half speed moves it by 0.5, so the tolerance of 0.6 forgives being one frame off.
  EXPECT_NEAR(node->getSkeleton()->getBones()[1].y, 10 + 30, 0.6f);
  kit_.step(90);  // about 1.25 s of animation: wrapped to a quarter
  EXPECT_NEAR(node->getSkeleton()->getBones()[1].y, 10 + 15, 0.6f);
}

TEST_F(SkeletonAnimationTest, DrawsEachSlotAsATexturedQuad) {
  SkeletonAnimation* node = SkeletonAnimation::createWithData(data_.get());
  RecordingRenderer renderer;
  node->draw(renderer, stage::Mat4(), 0);
  // Two quads, each with four corners and six indices.
  ASSERT_EQ(renderer.vertices.size(), 8u);
  EXPECT_EQ(renderer.indexCount, 12u);

  // The 30 by 40 picture is centred on the arm at (0, 10), hence x from -15 to 15 and y from -10
  // to 30. Its region starts at 10,20 on the 100 by 100 page, so u runs from 0.1 to 0.4 and v from
  // 0.2 to 0.6.
  const stage::Vertex* upright = &renderer.vertices[0];
  EXPECT_FLOAT_EQ(upright[0].x, -15);  // bottom left, lifted by the arm bone
  EXPECT_FLOAT_EQ(upright[0].y, -10);
  EXPECT_FLOAT_EQ(upright[3].x, 15);
  EXPECT_FLOAT_EQ(upright[3].y, 30);
  EXPECT_FLOAT_EQ(upright[0].u, 0.1f);
  EXPECT_FLOAT_EQ(upright[0].v, 0.6f);  // bottom of the region on the page
  EXPECT_FLOAT_EQ(upright[3].u, 0.4f);
  EXPECT_FLOAT_EQ(upright[3].v, 0.2f);

  // Centred at x 100 and 40 wide, so its left edge is at 80. The 40 by 20 region covers 20 by 40
  // on the page once turned, which gives u from 0.5 to 0.7 and v from 0 to 0.4.
  const stage::Vertex* turned = &renderer.vertices[4];
  EXPECT_FLOAT_EQ(turned[0].x, 80);
  // Stored a quarter turn clockwise: the picture's bottom left is the region's top left.
  EXPECT_FLOAT_EQ(turned[0].u, 0.5f);
  EXPECT_FLOAT_EQ(turned[0].v, 0.0f);
  EXPECT_FLOAT_EQ(turned[3].u, 0.7f);
  EXPECT_FLOAT_EQ(turned[3].v, 0.4f);
  EXPECT_EQ(turned[0].color.a, 128);
  EXPECT_EQ(turned[0].color.r, 255);  // straight alpha
}

}  // namespace
}  // namespace skeleton
