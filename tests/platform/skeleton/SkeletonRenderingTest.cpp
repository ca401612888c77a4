#include <gtest/gtest.h>

#include "platform/skeleton/Atlas.h"
#include "platform/skeleton/AtlasAttachmentLoader.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonJson.h"
#include "tests/platform/stage/gl/OffscreenStage.h"

namespace skeleton {
namespace {

using stage::near;
using Pixel = stage::OffscreenStage::Pixel;

// A 64 x 32 page: on the left an upright picture, red above green; on the right a picture
// stored a quarter turn clockwise, blue then white from left to right, which is white above
// blue once turned back.
Pixel paintPage(int x, int y) {
  if (x < 32) return y < 16 ? Pixel{255, 0, 0, 255} : Pixel{0, 255, 0, 255};
  return x < 48 ? Pixel{0, 0, 255, 255} : Pixel{255, 255, 255, 255};
}

TEST(SkeletonRenderingTest, DrawsUprightAndTurnedRegionsOffscreen) {
  stage::OffscreenStage stage;
  ASSERT_TRUE(stage.ready());
  stage.writePicture("page.png", 64, 32, paintPage);
  std::string error;
  auto atlas = Atlas::parse("page: page.png\nsize: 64,32\nregion: upright\n  xy: 0,0\n  size: 32,32\n"
                            "region: turned\n  xy: 32,0\n  size: 32,32\n  rotate: true\n",
                            "", error);
  ASSERT_TRUE(atlas) << error;
  AtlasAttachmentLoader loader(*atlas);
  SkeletonJson reader(loader);
  auto data = reader.readSkeletonData(R"({
    "bones": [{"name": "root"}],
    "slots": [{"name": "a", "bone": "root", "attachment": "upright"},
              {"name": "b", "bone": "root", "attachment": "turned"}],
    "skins": [{"name": "default", "attachments": {"a": {"upright": {"x": -40}}, "b": {"turned": {"x": 40}}}}]
  })");
  ASSERT_TRUE(data) << reader.getError();

  SkeletonAnimation* node = SkeletonAnimation::createWithData(data.get());
  node->setPosition(200, 150);
  stage.scene()->addChild(node);
  stage.drawFrame();

  EXPECT_TRUE(near(stage.at(160, 158), 255, 0, 0)) << "upright: red on top";
  EXPECT_TRUE(near(stage.at(160, 142), 0, 255, 0)) << "upright: green below";
  EXPECT_TRUE(near(stage.at(240, 158), 255, 255, 255)) << "turned back: white on top";
  EXPECT_TRUE(near(stage.at(240, 142), 0, 0, 255)) << "turned back: blue below";
  EXPECT_TRUE(near(stage.at(200, 150), 0, 0, 0)) << "nothing between the slots";
}

}  // namespace
}  // namespace skeleton
