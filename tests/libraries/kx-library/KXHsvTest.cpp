/*
 * Checks the hue, saturation, brightness and contrast code from plain arithmetic up to pixels on
 * screen. The matrices are applied to single colours, HsvProtocol is asked when it rebuilds its
 * combined matrix, and sprites are drawn on an offscreen stage and read back. The drawing tests
 * are skipped where no OpenGL ES 2 context can be had.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "libraries/kx-library/KXHsvMatrices.h"
#include "libraries/kx-library/KXHsvProgram.h"
#include "libraries/kx-library/KXHsvProtocol.h"
#include "libraries/kx-library/KXScale9SpriteWithHsv.h"
#include "platform/stage/gl/GLProgram.h"
#include "platform/stage/gl/GLProgramCache.h"
#include "platform/stage/gl/SpriteFrame.h"
#include "platform/stage/gl/Texture2D.h"
#include "tests/platform/stage/gl/OffscreenStage.h"

namespace {

void expectRGB(const std::array<float, 3>& colour, float r, float g, float b) {
    EXPECT_NEAR(colour[0], r, 1e-4f);
    EXPECT_NEAR(colour[1], g, 1e-4f);
    EXPECT_NEAR(colour[2], b, 1e-4f);
}

TEST(HsvMatrices, EachComponentDoesWhatItsNameSays) {
    // Without saturation, pure red becomes a grey at the weight of red, 0.3086 in every channel.
    expectRGB(kx::transformRGB(kx::createSaturationMatrix(0), 1, 0, 0), 0.3086f, 0.3086f, 0.3086f);
    expectRGB(kx::transformRGB(kx::createBrightnessMatrix(0.2f), 0.5f, 0.5f, 0.5f), 0.7f, 0.7f, 0.7f);
    // Contrast spreads values about the middle: (0.25 - 0.5) * 2 + 0.5 = 0. Brightness above is a
    // plain sum, 0.5 + 0.2 = 0.7.
    expectRGB(kx::transformRGB(kx::createContrastMatrix(2), 0.25f, 0.25f, 0.25f), 0, 0, 0);
    expectRGB(kx::transformRGB(kx::createHueMatrix(360), 0.2f, 0.5f, 0.9f), 0.2f, 0.5f, 0.9f);
    // Hue is an angle in degrees about the grey axis, so a grey stays as it is at any angle, and a
    // full turn of 360 gives every colour back.
    for (float hue : {45.0f, 120.0f, 200.0f}) {
        expectRGB(kx::transformRGB(kx::createHueMatrix(hue), 0.4f, 0.4f, 0.4f), 0.4f, 0.4f, 0.4f);
    }
}

TEST(HsvProtocol, TheNeutralValuesGiveTheIdentityAndAnEqualValueRebuildsNothing) {
    kx::HsvProtocol hsv;
    // The first call builds the matrix although no value was set. Later calls return true only
    // after a value has really changed.
    EXPECT_TRUE(hsv.updateMatrix());
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(hsv.getHsvMatrix().m[i], stage::Mat4::identity().m[i], 1e-5f) << i;
    }
    hsv.setSaturation(0.5f);
    EXPECT_TRUE(hsv.updateMatrix());
    hsv.setSaturation(0.5f);
    EXPECT_FALSE(hsv.updateMatrix());
}

stage::SpriteFrame* solidFrame(stage::Color4B colour) {
    std::vector<unsigned char> pixels(16 * 16 * 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = colour.r, pixels[i + 1] = colour.g, pixels[i + 2] = colour.b, pixels[i + 3] = colour.a;
    }
    stage::Texture2D* texture = stage::Texture2D::create();
    texture->initWithData(pixels.data(), 16, 16);
    // The rect comes from the content size and not from 16 x 16, as frames are measured in points,
    // which can differ from pixels.
    return stage::SpriteFrame::createWithTexture(texture, stage::Rect(stage::Vec2(), texture->getContentSize()));
}

TEST(Scale9SpriteWithHsv, DrawsThroughItsMatrixAndKeepsTransparentPixelsTransparent) {
    stage::OffscreenStage stage;
    if (!stage.ready()) {
        GTEST_SKIP() << "no OpenGL ES 2 context here";
    }
    kx::Scale9SpriteWithHsv* red = kx::Scale9SpriteWithHsv::createWithSpriteFrame(solidFrame({255, 0, 0, 255}));
    ASSERT_NE(red, nullptr);
    red->setHue(120);
    red->setPosition(100, 160);
    // If this program were accepted, the sprite would be drawn without its matrix and stay red,
    // and the green check below would fail.
    red->setGLProgramState( // another program is refused
        stage::GLProgramState::getOrCreateWithGLProgramName(stage::GLProgram::ShaderPositionTextureColor));
    stage.scene()->addChild(red);
    // White with alpha 0, then brightened: the added light must not show where the picture is
    // transparent, so the black background stays at a sum of 0.
    kx::Scale9SpriteWithHsv* clear = kx::Scale9SpriteWithHsv::createWithSpriteFrame(solidFrame({255, 255, 255, 0}));
    clear->setBrightness(0.8f);
    clear->setPosition(300, 160);
    stage.scene()->addChild(clear);
    stage.drawFrame();

    const stage::OffscreenStage::Pixel turned = stage.at(100, 160);
    EXPECT_GT(turned.g, 100);
    EXPECT_LT(turned.r, 60);
    EXPECT_LT(turned.b, 60);
    const stage::OffscreenStage::Pixel background = stage.at(300, 160);
    EXPECT_EQ(background.r + background.g + background.b, 0);
}

TEST(Scale9SpriteWithHsv, DrawsThroughItsMatrixAgainOnceTheRendererIsRecreated) {
    stage::OffscreenStage stage;
    if (!stage.ready()) {
        GTEST_SKIP() << "no OpenGL ES 2 context here";
    }
    kx::Scale9SpriteWithHsv* red = kx::Scale9SpriteWithHsv::createWithSpriteFrame(solidFrame({255, 0, 0, 255}));
    ASSERT_NE(red, nullptr);
    red->setHue(120);
    red->setPosition(240, 160);
    stage.scene()->addChild(red);
    stage.drawFrame();
    // Asserted before the context is recreated, so that a wrong colour afterwards can only come
    // from the recreation.
    ASSERT_TRUE(stage::near(stage.at(240, 160), 0, 255, 0, 80)) << "green before";

    ASSERT_TRUE(stage.view()->recreateContext());
    stage::GLProgram* program = stage::GLProgramCache::getInstance()->getGLProgram(kx::HsvProgramName);
    ASSERT_NE(program, nullptr) << "the program stays in the cache under its name";
    stage.drawFrame();
    const stage::OffscreenStage::Pixel turned = stage.at(240, 160);
    EXPECT_GT(turned.g, 100) << "the same sprite draws through its matrix in the new context";
    EXPECT_LT(turned.r, 60);
    EXPECT_LT(turned.b, 60);
    // The program object is the same one, so sprites that already point to it need no new program.
    EXPECT_EQ(stage::GLProgramCache::getInstance()->getGLProgram(kx::HsvProgramName), program) << "rebound in place";
}

} // namespace
