/*
 * Tests the skeleton runtime without a stage: parsing of atlas and JSON, the rest pose, skins and
 * animation playback. The fixture parses one atlas, and its read helper turns JSON into skeleton
 * data through a loader on that atlas. A Skeleton then holds the changing pose for that data,
 * while an AnimationState keeps the track times and writes them into the pose when applied. Broken
 * input is checked through tables that pair a text with a part of the expected error message.
 */
#include <gtest/gtest.h>

#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Atlas.h"
#include "platform/skeleton/AtlasAttachmentLoader.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonJson.h"

namespace skeleton {
namespace {

// The palm region leaves out rotate, orig and offset while finger sets them, so both the defaults
// and the explicit values are covered.
const char* kAtlas = R"(page: hand.png
size: 256,128
region: palm
  xy: 0,0
  size: 64,96
region: finger
  xy: 64,0
  size: 32,16
  rotate: true
  orig: 20,40
  offset: 2,3
)";

// Two gaps matter to the tests: the tip slot names no attachment at rest, so showing it proves the
// attachment timeline works, and the gold skin has no entry for tip, so finding one proves the
// fallback to the default skin.
const char* kSkeleton = R"({
  "skeleton": {"width": 100, "height": 200},
  "bones": [{"name": "root"},
            {"name": "arm", "parent": "root", "x": 10, "y": 20, "rotation": 90}],
  "slots": [{"name": "palm", "bone": "arm", "attachment": "palm"},
            {"name": "tip", "bone": "arm", "color": "ff000080"}],
  "skins": [{"name": "default", "attachments": {"palm": {"palm": {"x": 1, "y": 2}},
                                                "tip": {"finger": {"width": 8, "height": 8}}}},
            {"name": "gold", "attachments": {"palm": {"palm": {"path": "finger"}}}}],
  "animations": {"click": {
     "bones": {"arm": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 0, "y": -10}],
                       "rotate": [{"time": 0, "angle": 0, "curve": "stepped"}, {"time": 0.5, "angle": 30}]}},
     "slots": {"tip": {"attachment": [{"time": 0, "name": ""}, {"time": 0.5, "name": "finger"}]}}}}
})";

class SkeletonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    atlas_ = Atlas::parse(kAtlas, "spine", error);
    ASSERT_TRUE(atlas_) << error;
    loader_ = std::make_unique<AtlasAttachmentLoader>(*atlas_);
  }

  // Gives null on broken JSON. The reader lives only for this call, so its error text is copied to
  // error_, where the caller can still print or search it; the next read overwrites it.
  std::unique_ptr<SkeletonData> read(const std::string& json, float scale = 1) {
    SkeletonJson reader(*loader_);
    reader.setScale(scale);
    auto data = reader.readSkeletonData(json);
    error_ = reader.getError();
    return data;
  }

  std::unique_ptr<Atlas> atlas_;
  std::unique_ptr<AtlasAttachmentLoader> loader_;
  std::string error_;
};

TEST_F(SkeletonTest, AtlasReadsPagesAndRegions) {
  ASSERT_EQ(atlas_->getPages().size(), 1u);
  // The directory passed to parse in SetUp, "spine", is joined to the page's file name.
  EXPECT_EQ(atlas_->getPages()[0].path, "spine/hand.png");
  EXPECT_EQ(atlas_->getPages()[0].width, 256);
  const AtlasRegion* palm = atlas_->findRegion("palm");
  ASSERT_TRUE(palm);
  EXPECT_EQ(palm->originalWidth, 64);  // no orig: the size
  const AtlasRegion* finger = atlas_->findRegion("finger");
  ASSERT_TRUE(finger);
  EXPECT_TRUE(finger->rotate);
  EXPECT_EQ(finger->x, 64);
  EXPECT_EQ(finger->originalHeight, 40);
  EXPECT_EQ(finger->offsetY, 3);
  EXPECT_EQ(atlas_->findRegion("thumb"), nullptr);
}

// Each text breaks a single rule. The reason is searched for as a part of the message, so the
// message may carry more detail around it.
TEST(AtlasErrors, BrokenAtlasesGiveNoAtlasAndAReason) {
  const struct {
    const char* text;
    const char* reason;
  } cases[] = {
      {"", "no page"},
      {"region: x\n", "region before any page"},
      {"page: a.png\nsize: 10\n", "bad page size"},
      {"page: a.png\nregion: r\n  xy: 1,2,3\n", "bad value of 'xy'"},
      {"page: a.png\nregion: r\n  rotate: maybe\n", "bad value of 'rotate'"},
      {"page: a.png\nregion: r\n  colour: red\n", "unknown region property"},
      {"page: a.png\njust words\n", "expected 'key: value'"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(Atlas::parse(c.text, "", error), nullptr) << c.text;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " -> " << error;
  }
  std::string error;
  // Relies on this path not existing on the machine that runs the test.
  EXPECT_EQ(Atlas::readFile("/nonexistent/hand.atlas", error), nullptr);
  EXPECT_NE(error.find("cannot open"), std::string::npos);
}

// Lengths are multiplied by the scale when the data is read: the skeleton width 100 becomes 50,
// the arm's x 10 becomes 5, and the palm's 64 becomes 32.
TEST_F(SkeletonTest, ReadsDataAtAScale) {
  auto data = read(kSkeleton, 0.5f);
  ASSERT_TRUE(data) << error_;
  EXPECT_FLOAT_EQ(data->width, 50);
  ASSERT_EQ(data->bones.size(), 2u);
  EXPECT_EQ(data->bones[1].parent, 0);
  EXPECT_FLOAT_EQ(data->bones[1].x, 5);
  EXPECT_FLOAT_EQ(data->bones[1].rotation, 90);  // angles are not scaled
  const RegionAttachment* palm = data->getDefaultSkin()->find(0, "palm");
  ASSERT_TRUE(palm);
  EXPECT_FLOAT_EQ(palm->width, 32);  // the region's original size, scaled
  EXPECT_FLOAT_EQ(data->slots[1].color.a, 128.0f / 255.0f);
  const Animation* click = data->findAnimation("click");
  ASSERT_TRUE(click);
  EXPECT_FLOAT_EQ(click->duration, 1);
  // The y of the second translate key, -10 in the JSON. Key offsets must shrink with the bones, or
  // a scaled skeleton would move too far.
  EXPECT_FLOAT_EQ(click->timelines[0].frames[1].values[1], -5);
}

// As with the atlas, each JSON breaks one rule. Names must resolve while reading, so an unknown
// parent, bone or region fails here and not later during playback.
TEST_F(SkeletonTest, BrokenDataGivesNoDataAndAReason) {
  const struct {
    const char* json;
    const char* reason;
  } cases[] = {
      {"{not json", "not JSON"},
      {"[1, 2]", "not an object"},
      {R"({"bones": []})", "no bones"},
      {R"({"bones": [{"name": "a", "parent": "b"}]})", "unknown parent"},
      {R"({"bones": [{"name": "a", "x": "far"}]})", "'x' is not a number"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "z"}]})", "unknown bone"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a", "color": "red"}]})", "bad colour"},
      {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
           "skins": [{"name": "default", "attachments": {"s": {"thumb": {}}}}]})", "no region 'thumb'"},
      {R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"rotate":
           [{"time": 1, "angle": 0}, {"time": 0.5, "angle": 1}]}}}}})", "out of time order"},
      {R"({"bones": [{"name": "a"}], "animations": {"x": {"bones": {"q": {}}}}})", "unknown bone 'q'"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(read(c.json), nullptr) << c.json;
    EXPECT_NE(error_.find(c.reason), std::string::npos) << c.json << " -> " << error_;
  }
  // A file that cannot be opened reports through the same getError as broken JSON does.
  SkeletonJson reader(*loader_);
  EXPECT_EQ(reader.readSkeletonDataFile("/nonexistent/hand.json"), nullptr);
  EXPECT_NE(reader.getError().find("cannot open"), std::string::npos);
}

TEST_F(SkeletonTest, RestPoseComposesParentTransforms) {
  auto data = read(kSkeleton);
  ASSERT_TRUE(data);
  Skeleton pose(*data);
  float x = 0, y = 0;
  // The arm sits at (10, 20) and is turned by 90 degrees, so the local point (5, 0) becomes (0, 5)
  // and lands at (10, 25).
  pose.getBones()[1].world.apply(5, 0, x, y);  // a point along the arm, turned 90 degrees
  EXPECT_NEAR(x, 10, 1e-4);
  EXPECT_NEAR(y, 25, 1e-4);
  EXPECT_EQ(pose.getSlots()[0].attachment->region->name, "palm");
  EXPECT_EQ(pose.getSlots()[1].attachment, nullptr);
}

TEST_F(SkeletonTest, SkinFallsBackToTheDefaultSkin) {
  auto data = read(kSkeleton);
  ASSERT_TRUE(data);
  Skeleton pose(*data);
  // An unknown skin is refused with false, and the pose can still take a valid one afterwards.
  EXPECT_FALSE(pose.setSkin("silver"));
  ASSERT_TRUE(pose.setSkin("gold"));
  // Changing the skin also replaces the attachment already shown. The slot still asks for "palm",
  // but gold maps that name to the finger region.
  EXPECT_EQ(pose.getSlots()[0].attachment->region->name, "finger");
  pose.setAttachment(1, "finger");
  EXPECT_EQ(pose.getSlots()[1].attachment->region->name, "finger");  // only in the default skin
}

TEST_F(SkeletonTest, AnimationAdvancesByTheFrameDeltaAndLoops) {
  auto data = read(kSkeleton);
  ASSERT_TRUE(data);
  Skeleton pose(*data);
  AnimationState state(*data);
  // An unknown animation name gives null and starts no track.
  ASSERT_EQ(state.setAnimation(0, "wave", true), nullptr);
  ASSERT_TRUE(state.setAnimation(0, "click", true));

  // The translation is added to the rest pose, where y is 20: at 0.25 s it is a quarter of -10,
  // giving 17.5, and at 0.75 s it gives 12.5. The third row must match the first, so applying has
  // to set values from the rest pose each time instead of adding to the last pose, and has to hide
  // the tip again.
  const struct {
    float step;
    float y, rotation;
    bool tipShown;
  } timeline[] = {
      {0.25f, 17.5f, 90, false},   // t = 0.25: translation halfway to 0.5, rotation held by the step
      {0.5f, 12.5f, 120, true},    // t = 0.75: past the last rotation key
      {0.5f, 17.5f, 90, false},    // t = 1.25 wraps to 0.25
  };
  for (const auto& frame : timeline) {
    state.update(frame.step);
    state.apply(pose);
    EXPECT_NEAR(pose.getBones()[1].y, frame.y, 1e-4);
    EXPECT_NEAR(pose.getBones()[1].rotation, frame.rotation, 1e-4);
    EXPECT_EQ(pose.getSlots()[1].attachment != nullptr, frame.tipShown);
  }
}

TEST_F(SkeletonTest, TimeScaleAndNonLoopingTracksHoldTheLastPose) {
  auto data = read(kSkeleton);
  ASSERT_TRUE(data);
  Skeleton pose(*data);
  AnimationState state(*data);
  state.setTimeScale(2);
  state.setAnimation(0, "click", false);
  state.update(0.25f);  // half a second of animation
  EXPECT_FLOAT_EQ(state.getCurrent(0)->time, 0.5f);
  // Far past the one-second length. Without looping the track keeps its last key, so y ends at 20
  // - 10 = 10 instead of wrapping.
  state.update(10);
  state.apply(pose);
  EXPECT_NEAR(pose.getBones()[1].y, 10, 1e-4);
  // Clearing removes the track itself, so there is no current entry even though the animation had
  // already run out.
  state.clearTrack(0);
  EXPECT_EQ(state.getCurrent(0), nullptr);
}

}  // namespace
}  // namespace skeleton
