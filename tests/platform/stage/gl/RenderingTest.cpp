/*
 * Draws small scenes into the offscreen view and compares single pixels with the colours expected
 * there, covering sprites, nine-slice boxes, clipping, render textures, shader programs and
 * labels. A typical test writes its pictures to the stage's folder, adds nodes to the scene, calls
 * drawFrame and samples the captured frame with at. Sampled points lie away from edges, and near
 * allows a small difference in colour. Pictures are painted with y counted from the top, but
 * scenes are sampled with y counted from the bottom.
 */
#include <gtest/gtest.h>

#include "platform/stage/EventCustom.h"
#include "platform/stage/EventDispatcher.h"
#include "platform/stage/gl/ClippingNode.h"
#include "platform/stage/gl/GLProgram.h"
#include "platform/stage/gl/GLProgramCache.h"
#include "platform/stage/gl/GLProgramState.h"
#include "platform/stage/gl/Label.h"
#include "platform/stage/gl/LayerColor.h"
#include "platform/stage/gl/RenderTexture.h"
#include "platform/stage/gl/Scale9Sprite.h"
#include "platform/stage/gl/Sprite.h"
#include "platform/stage/gl/SpriteFrame.h"
#include "tests/platform/stage/gl/OffscreenStage.h"

namespace stage {
namespace {

using Pixel = OffscreenStage::Pixel;
constexpr Pixel Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255}, White{255, 255, 255, 255};

class RenderingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping here keeps the test body from running, so the tests can use the scene and view
    // without checking for null.
    if (!stage_.ready()) GTEST_SKIP() << "no OpenGL ES 2 context here";
  }
  OffscreenStage stage_;
};

// A 50 x 20 sheet: frame "left" is the left 20 x 20 (red top half, green bottom half); frame
// "turned" is the next 20 x 20 holding a 10 x 20 picture (blue left, white right) stored a
// quarter turn clockwise, so in the sheet its blue half lies on top; frame "dot" is a 20 x 20
// picture trimmed to its red lower-left quarter, stored as 10 x 10 at (40, 0).
void writeSheet(OffscreenStage& stage) {
  // Rows count from the top, so y < 10 is the upper half of a frame.
  stage.writePicture("cards.png", 50, 20, [](int x, int y) {
    if (x < 20) return y < 10 ? Red : Green;
    if (x < 30) return y < 10 ? Blue : White;
    if (x >= 40 && y < 10) return Red;
    // Everything else is transparent, so a frame cut from the wrong place shows up as missing
    // colour.
    return Pixel{0, 0, 0, 0};
  });
  // For "turned" the size is given as it is before turning, 20 x 10, while in the sheet it fills
  // columns 20 to 29 and rows 0 to 19. For "dot" the offset (-5, -5) is the distance from the
  // centre of the full 20 x 20 picture to the centre of the stored part, with y pointing up.
  stage.writeText("cards.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>left</key><dict>
      <key>frame</key><string>{{0,0},{20,20}}</string>
      <key>offset</key><string>{0,0}</string>
      <key>rotated</key><false/>
      <key>sourceSize</key><string>{20,20}</string>
    </dict>
    <key>turned</key><dict>
      <key>frame</key><string>{{20,0},{20,10}}</string>
      <key>offset</key><string>{0,0}</string>
      <key>rotated</key><true/>
      <key>sourceSize</key><string>{20,10}</string>
    </dict>
    <key>dot</key><dict>
      <key>frame</key><string>{{40,0},{10,10}}</string>
      <key>offset</key><string>{-5,-5}</string>
      <key>rotated</key><false/>
      <key>sourceColorRect</key><string>{{0,10},{10,10}}</string>
      <key>sourceSize</key><string>{20,20}</string>
    </dict>
  </dict>
  <key>metadata</key><dict><key>textureFileName</key><string>cards.png</string></dict>
</dict></plist>)");
}

TEST_F(RenderingTest, SpritesFromASheetIncludingARotatedFrame) {
  writeSheet(stage_);
  ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("cards.plist"));
  Sprite* left = Sprite::createWithSpriteFrameName("left");
  Sprite* turned = Sprite::createWithSpriteFrameName("turned");
  ASSERT_NE(left, nullptr);
  ASSERT_NE(turned, nullptr);
  // The size is that of the upright picture, not of its turned place in the sheet.
  EXPECT_EQ(turned->getContentSize(), Size(20, 10));
  left->setPosition(100, 100);
  // Centred here, the 20 x 10 sprite spans x 190 to 210 and y 95 to 105, so (195, 100) and (205,
  // 100) fall in its two halves and (200, 110) lies above it.
  turned->setPosition(200, 100);
  stage_.scene()->addChild(left);
  stage_.scene()->addChild(turned);
  stage_.drawFrame();

  EXPECT_TRUE(near(stage_.at(100, 105), 255, 0, 0)) << "top half red";
  EXPECT_TRUE(near(stage_.at(100, 95), 0, 255, 0)) << "bottom half green";
  EXPECT_TRUE(near(stage_.at(195, 100), 0, 0, 255)) << "turned back: blue on the left";
  EXPECT_TRUE(near(stage_.at(205, 100), 255, 255, 255)) << "white on the right";
  EXPECT_TRUE(near(stage_.at(200, 110), 0, 0, 0)) << "nothing above the 10-point-high frame";
}

TEST_F(RenderingTest, ATrimmedFrameLandsWhereTheWholePictureWouldHave) {
  writeSheet(stage_);
  ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("cards.plist"));
  Sprite* dot = Sprite::createWithSpriteFrameName("dot");
  // The content size is the untrimmed one, so layout doesn't depend on how the sheet was packed.
  EXPECT_EQ(dot->getContentSize(), Size(20, 20));
  // The full picture spans 290 to 310 across and 90 to 110 up. The offset puts the stored part at
  // 290 to 300 by 90 to 100, so only (295, 95) is red.
  dot->setPosition(300, 100);
  stage_.scene()->addChild(dot);
  stage_.drawFrame();
  EXPECT_TRUE(near(stage_.at(295, 95), 255, 0, 0)) << "the lower-left quarter";
  EXPECT_TRUE(near(stage_.at(305, 105), 0, 0, 0));
  EXPECT_TRUE(near(stage_.at(295, 105), 0, 0, 0));
}

TEST_F(RenderingTest, AMissingFrameIsLoggedAndLeavesTheSpriteAsItWas) {
  writeSheet(stage_);
  SpriteFrameCache::getInstance()->addSpriteFramesWithFile("cards.plist");
  Sprite* sprite = Sprite::createWithSpriteFrameName("left");
  // Clears what loading may have logged, so the match below belongs to setSpriteFrame.
  stage_.kit().clearLog();
  sprite->setSpriteFrame("no-such-frame");
  EXPECT_TRUE(stage_.kit().logContains("no-such-frame"));
  EXPECT_TRUE(sprite->isFrameDisplayed(SpriteFrameCache::getInstance()->getSpriteFrameByName("left")));
}

TEST_F(RenderingTest, ColourLayerAtHalfOpacityBlendsOverWhatIsBelow) {
  stage_.scene()->addChild(LayerColor::create(Color4B(0, 0, 255, 255), 480, 320));
  LayerColor* layer = LayerColor::create(Color4B(255, 0, 0, 255), 100, 100);
  // 128/255 is about one half: red becomes 128 and the blue below keeps 255 - 128 = 127.
  layer->setOpacity(128);
  stage_.scene()->addChild(layer);
  stage_.drawFrame();
  EXPECT_TRUE(near(stage_.at(50, 50), 128, 0, 127, 3));
  EXPECT_TRUE(near(stage_.at(150, 50), 0, 0, 255));
}

TEST_F(RenderingTest, NineSliceKeepsItsCornersAtTwoSizes) {
  // 12 x 12: a 4-pixel red border around a blue centre.
  stage_.writePicture("frame.png", 12, 12, [](int x, int y) {
    bool border = x < 4 || y < 4 || x >= 8 || y >= 8;
    return border ? Red : Blue;
  });
  for (Size size : {Size(40, 20), Size(100, 60)}) {
    // Without this the box from the first size would still be drawn under the second.
    stage_.scene()->removeAllChildren();
    // The second rectangle is the stretchable centre, which leaves 4 pixels on each side as the
    // fixed border.
    Scale9Sprite* box = Scale9Sprite::create("frame.png", Rect(0, 0, 12, 12), Rect(4, 4, 4, 4));
    ASSERT_NE(box, nullptr);
    box->setAnchorPoint(Vec2::zero());
    box->setPosition(10, 10);
    box->setContentSize(size);
    stage_.scene()->addChild(box);
    stage_.drawFrame();
    EXPECT_TRUE(near(stage_.at(11, 11), 255, 0, 0)) << size.width;
    EXPECT_TRUE(near(stage_.at(10 + size.width - 1, 10 + size.height - 1), 255, 0, 0)) << size.width;
    EXPECT_TRUE(near(stage_.at(10 + 3, 10 + size.height / 2), 255, 0, 0)) << "the border stays 4 wide";
    // Tells slicing from plain stretching. At width 40 this point is 10 in from the left: past a
    // fixed border of 4, but inside the 13.3 that a stretched border would cover.
    EXPECT_TRUE(near(stage_.at(10 + size.width / 4, 10 + size.height / 2), 0, 0, 255)) << size.width;
    EXPECT_TRUE(near(stage_.at(10 + size.width / 2, 10 + size.height / 2), 0, 0, 255)) << size.width;
    EXPECT_TRUE(near(stage_.at(10 + size.width + 2, 12), 0, 0, 0)) << "nothing beyond the size";
  }
}

TEST_F(RenderingTest, SimpleNineSliceStretchesThePictureWhole) {
  stage_.writePicture("frame.png", 12, 12,
                      [](int x, int y) { return x < 4 || y < 4 || x >= 8 || y >= 8 ? Red : Blue; });
  Scale9Sprite* box = Scale9Sprite::create("frame.png", Rect(0, 0, 12, 12), Rect(4, 4, 4, 4));
  box->setRenderingType(Scale9Sprite::RenderingType::Simple);
  box->setAnchorPoint(Vec2::zero());
  // Ten times the picture's 12 pixels, so the border grows from 4 to 40 points. The sample at x =
  // 20 is red here, while with slicing it would be blue.
  box->setContentSize(Size(120, 120));
  stage_.scene()->addChild(box);
  stage_.drawFrame();
  EXPECT_TRUE(near(stage_.at(20, 60), 255, 0, 0)) << "the border is stretched ten times";
  EXPECT_TRUE(near(stage_.at(60, 60), 0, 0, 255));
}

TEST_F(RenderingTest, ClippingShowsTheContentOnlyInsideTheStencil) {
  // Builds the same scene from nothing on each call, so the two modes differ only in the inverted
  // flag.
  auto clipWith = [&](bool inverted) {
    stage_.scene()->removeAllChildren();
    // The stencil starts at the clipping node's origin, so with the node at (100, 100) it covers
    // 100 to 150 both ways.
    ClippingNode* clip = ClippingNode::create(LayerColor::create(Color4B(255, 255, 255, 255), 50, 50));
    clip->setInverted(inverted);
    clip->setPosition(100, 100);
    Sprite* content = Sprite::create(stage_.writePicture("green.png", 8, 8, [](int, int) { return Green; }));
    content->setScale(20);  // 160 x 160 around the clipping node's origin
    clip->addChild(content);
    stage_.scene()->addChild(clip);
    stage_.drawFrame();
  };
  clipWith(false);
  // The content covers 20 to 180 both ways, so all three samples lie on it and only the stencil
  // decides which are shown. The first is inside the stencil, the others to its left and right.
  EXPECT_TRUE(near(stage_.at(120, 120), 0, 255, 0));
  EXPECT_TRUE(near(stage_.at(90, 120), 0, 0, 0));
  EXPECT_TRUE(near(stage_.at(160, 120), 0, 0, 0));
  clipWith(true);
  EXPECT_TRUE(near(stage_.at(120, 120), 0, 0, 0));
  EXPECT_TRUE(near(stage_.at(90, 120), 0, 255, 0));
}

TEST_F(RenderingTest, NestedClipsShowOnlyWhereBothStencilsDraw) {
  ClippingNode* outer = ClippingNode::create(LayerColor::create(Color4B(255, 255, 255, 255), 100, 100));
  ClippingNode* inner = ClippingNode::create(LayerColor::create(Color4B(255, 255, 255, 255), 100, 100));
  inner->setPosition(50, 50);  // the two squares overlap in [50, 100] x [50, 100]
  // Larger than both stencils, so the edges of the green area come from clipping alone.
  inner->addChild(LayerColor::create(Color4B(0, 255, 0, 255), 480, 320));
  outer->addChild(inner);
  // Lies outside the inner square, so it is visible only if the inner clip leaves the content of
  // the outer one alone.
  outer->addChild(LayerColor::create(Color4B(0, 0, 255, 255), 30, 30), -1);  // clipped by the outer only
  stage_.scene()->addChild(outer);
  stage_.drawFrame();
  EXPECT_TRUE(near(stage_.at(75, 75), 0, 255, 0));
  EXPECT_TRUE(near(stage_.at(125, 125), 0, 0, 0)) << "inside the inner square only";
  EXPECT_TRUE(near(stage_.at(25, 75), 0, 0, 0)) << "inside the outer square only";
  EXPECT_TRUE(near(stage_.at(10, 10), 0, 0, 255)) << "the outer clip's own content";
}

TEST_F(RenderingTest, ClippingWithAnAlphaThresholdIgnoresClearStencilPixelsAndKeepsAdditiveContent) {
  // Stencil: the left half opaque, the right half nearly clear.
  Sprite* stencil = Sprite::create(stage_.writePicture("mask.png", 40, 20, [](int x, int) {
    // An alpha of 10 is about 0.04, well under the threshold of 0.5 set below.
    return x < 20 ? White : Pixel{255, 255, 255, 10};
  }));
  ClippingNode* clip = ClippingNode::create(stencil);
  clip->setAlphaThreshold(0.5f);
  // The 40 x 20 stencil is centred here, so its opaque half spans x 80 to 100 and its faint half
  // 100 to 120.
  clip->setPosition(100, 100);
  LayerColor* base = LayerColor::create(Color4B(0, 0, 100, 255), 480, 320);
  stage_.scene()->addChild(base);
  Sprite* glow = Sprite::create(stage_.writePicture("glow.png", 4, 4, [](int, int) { return Pixel{100, 0, 0, 255}; }));
  // Makes the glow 80 x 80, enough to cover both halves of the stencil.
  glow->setScale(20);
  glow->setBlendFunc(BlendFunc::additive());
  clip->addChild(glow);
  stage_.scene()->addChild(clip);
  stage_.drawFrame();
  // Additive blending sums the channels: red 0 + 100 and blue 100 + 0. The untouched blue in the
  // other half shows that the stencil itself isn't painted.
  EXPECT_TRUE(near(stage_.at(90, 100), 100, 0, 100, 3)) << "added over the blue inside the opaque half";
  EXPECT_TRUE(near(stage_.at(110, 100), 0, 0, 100, 3)) << "the nearly clear half does not count";
}

TEST_F(RenderingTest, RenderTextureReadsBackWhatWasDrawnIntoIt) {
  RefPtr<RenderTexture> target = RenderTexture::create(64, 32);
  ASSERT_TRUE(target);
  // The square never joins the scene, so this smart pointer is what keeps it alive while it is
  // drawn.
  RefPtr<LayerColor> square = LayerColor::create(Color4B(0, 255, 0, 255), 16, 16);
  square->setPosition(8, 8);
  target->beginWithClear(1, 0, 0, 1);
  // Visited by hand because no scene does it; the call must stand between beginWithClear and end
  // for the drawing to land in the texture.
  square->visit(*Director::getInstance()->getRenderer(), Mat4::identity(), 0);
  target->end();
  Image* image = target->newImage();
  ASSERT_NE(image, nullptr);
  ASSERT_EQ(image->getWidth(), 64);
  EXPECT_EQ(image->pixelAt(0, 0), 0xFF0000FFu) << "top-left: cleared red";
  // Image rows count from the top of a 32-row picture, so row 21 is 10 up from the bottom, inside
  // the square's span of 8 to 24.
  EXPECT_EQ(image->pixelAt(10, 31 - 10), 0x00FF00FFu) << "the square sits 8 up from the bottom";
  EXPECT_TRUE(target->saveToFile(stage_.path("target.png")));

  // Shown in a scene, its sprite draws the same picture the right way up.
  target->setPosition(200, 100);
  stage_.scene()->addChild(target.get());
  stage_.drawFrame();
  // The offsets are added straight to the position, so the picture's lower-left corner, not its
  // centre, sits at (200, 100).
  EXPECT_TRUE(near(stage_.at(200 + 10, 100 + 10), 0, 255, 0));
  EXPECT_TRUE(near(stage_.at(200 + 60, 100 + 30), 255, 0, 0));
}

// Only the projection is applied here, so the vertices must arrive already placed in the scene.
const char* const TintVertex = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_PMatrix;
varying vec2 v_texCoord;
void main() { gl_Position = u_PMatrix * a_position; v_texCoord = a_texCoord; }
)";
// The tint is applied before the matrix, and the order matters: white tinted green and then
// swapped gives red, whereas swapping first and tinting green afterwards would give black.
const char* const TintFragment = R"(
precision mediump float;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform vec4 u_tint;
uniform mat4 u_swap;
void main() { gl_FragColor = u_swap * (texture2D(u_texture, v_texCoord) * u_tint); }
)";

TEST_F(RenderingTest, AProgramsUniformsChangeThePixelsAndSurviveANewContext) {
  GLProgram* program = GLProgram::createWithByteArrays(TintVertex, TintFragment);
  ASSERT_NE(program, nullptr);
  GLProgramCache::getInstance()->addGLProgram(program, "test_tint");
  GLProgramState* state = GLProgramState::create(program);
  state->setUniformVec4("u_tint", {1, 0, 1, 1});
  Mat4 identity = Mat4::identity();
  // Captures the matrix by reference, so later edits take effect without registering again. The
  // location is taken from the uniform on each call, because locations belong to a linked program
  // and may change when it is built again.
  state->setUniformCallback("u_swap", [&identity](GLProgram* p, const GLProgramState::Uniform* uniform) {
    p->setUniformLocationWithMatrix4fv(uniform->location, identity.m.data(), 1);
  });
  Sprite* sprite = Sprite::create(stage_.writePicture("white.png", 8, 8, [](int, int) { return White; }));
  sprite->setGLProgramState(state);
  sprite->setPosition(50, 50);
  stage_.scene()->addChild(sprite);
  stage_.drawFrame();
  EXPECT_TRUE(near(stage_.at(50, 50), 255, 0, 255));

  // The sprite holds this same state object, so the new value reaches the next frame without
  // touching the sprite.
  state->setUniformVec4("u_tint", {0, 1, 0, 1});
  stage_.drawFrame();
  EXPECT_TRUE(near(stage_.at(50, 50), 0, 255, 0));

  // The callback runs at every draw: a matrix that moves green into red.
  identity = Mat4::identity();
  // The red output now reads the green input and the green output is zero, so (0, 1, 0) becomes
  // (1, 0, 0).
  identity.at(0, 0) = 0, identity.at(0, 1) = 1, identity.at(1, 1) = 0;
  stage_.drawFrame();
  EXPECT_TRUE(near(stage_.at(50, 50), 255, 0, 0));

  int recreated = 0;
  Director::getInstance()->getEventDispatcher()->addCustomEventListener(Director::EventRendererRecreated,
                                                                        [&recreated](EventCustom*) { ++recreated; });
  ASSERT_TRUE(stage_.view()->recreateContext());
  // Checked before the next frame is drawn: the event comes from recreateContext itself, exactly
  // once.
  EXPECT_EQ(recreated, 1);
  // The program, the white texture and both uniforms must all work in the new context for the
  // pixel to be red again; the test sets none of them a second time.
  stage_.drawFrame();
  EXPECT_TRUE(near(stage_.at(50, 50), 255, 0, 0)) << "drawn again in the new context";
  // Takes the test's program out of the shared cache so that it isn't left for later tests.
  GLProgramCache::getInstance()->removeGLProgram("test_tint");
}

TEST_F(RenderingTest, AProgramThatDoesNotCompileIsRefusedAndLogged) {
  stage_.kit().clearLog();
  // The vertex shader is the working one from above, so the undeclared name in the fragment shader
  // is what causes the refusal.
  EXPECT_EQ(GLProgram::createWithByteArrays(TintVertex, "void main() { gl_FragColor = nonsense; }"), nullptr);
  EXPECT_TRUE(stage_.kit().logContains("does not compile"));
}

TEST_F(RenderingTest, VietnameseLabelDrawsItsDiacriticsAboveTheLetters) {
  Label* label = Label::createWithTTF("Ế", "NoSuchFont.ttf", 40);
  ASSERT_NE(label, nullptr);
  EXPECT_NE(label->getFontFile().find("DejaVuSans"), std::string::npos) << "the bundled font stands in";
  label->setTextColor(Color4B(255, 255, 0, 255));
  // With the anchor in the lower-left corner, row y of the label is found at 100 + y in the scene.
  label->setAnchorPoint(Vec2::zero());
  label->setPosition(100, 100);
  stage_.scene()->addChild(label);
  stage_.drawFrame();
  // Rows (in points above the label's bottom) holding yellow ink.
  std::vector<int> inked;
  // Samples one pixel per point over the label's whole area. The wide tolerance of 60 also counts
  // softened glyph edges as ink.
  for (int y = 0; y < int(label->getContentSize().height); ++y) {
    bool any = false;
    for (int x = 0; x < int(label->getContentSize().width); ++x)
      any = any || near(stage_.at(100.0f + float(x), 100.0f + float(y)), 255, 255, 0, 60);
    if (any) inked.push_back(y);
  }
  // Stops the test when nothing was drawn, because front and back below must not be called on an
  // empty vector.
  ASSERT_FALSE(inked.empty()) << "glyphs are drawn";
  // The E's body, then a gap, then the circumflex and acute above it.
  bool gap = false;
  // Rows are stored in rising order, so a step of more than 1 means blank rows between inked ones:
  // 28 followed by 31 is a gap, 28 followed by 29 is not.
  for (size_t i = 1; i < inked.size(); ++i) gap = gap || inked[i] > inked[i - 1] + 1;
  EXPECT_TRUE(gap);
  // At font size 40 the letter with its marks must span more than 30 points from the lowest to the
  // highest inked row.
  EXPECT_GT(inked.back() - inked.front(), 30);
}

}  // namespace
}  // namespace stage
