/*
 * Checks the blur in two stages: the kernel's arithmetic on its own, then the shader programs made
 * from it. The kernel tests compare weights and offsets with the bell curve and need no graphics.
 * The last test draws striped pictures off screen, and is skipped where no OpenGL ES context can
 * be had.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "libraries/kx-library/KXBlurProgram.h"
#include "libraries/kx-library/KXShaderManager.h"
#include "platform/stage/gl/GLProgram.h"
#include "platform/stage/gl/GLProgramState.h"
#include "platform/stage/gl/Sprite.h"
#include "platform/stage/gl/Texture2D.h"
#include "platform/stage/testkit/StageTestKit.h"
#include "tests/platform/stage/gl/OffscreenStage.h"

namespace {

using kx::detail::computeBlurKernel;

// A tap stands for two samples, one on either side of the centre, so its weight counts twice while
// the centre counts once.
float kernelTotal(const kx::detail::BlurKernel& kernel) {
    float total = kernel.centreWeight;
    for (const kx::detail::BlurTap& tap : kernel.taps) {
        total += 2 * tap.weight;
    }
    return total;
}

// Not normalised: it is 1 at x = 0, so it compares with a tap's weight divided by the centre's.
float gaussian(float x, float sigma) {
    return std::exp(-0.5f * (x / sigma) * (x / sigma));
}

TEST(BlurKernel, WeighsOneAndFollowsTheBellCurve) {
    const struct {
        std::size_t radius;
        bool linear;
        float sigma;
        std::vector<float> offsets;
    } cases[] = {
        {0, false, 1.0f, {}},
        {3, false, 2.0f, {1, 2, 3}},
        {3, true, 2.0f, {1, 2, 3}}, // an odd radius is not merged
        {4, true, 1.5f, {}},        // two merged taps, checked below
    };
    for (const auto& c : cases) {
        const kx::detail::BlurKernel kernel = computeBlurKernel(c.radius, c.linear, c.sigma);
        EXPECT_NEAR(kernelTotal(kernel), 1.0f, 1e-5f) << c.radius;
        // Empty offsets with a radius above 0 mark a case where only the total is checked. Radius
        // 0 goes on, since there the kernel really must have no taps.
        if (c.offsets.empty() && c.radius > 0) {
            continue;
        }
        ASSERT_EQ(kernel.taps.size(), c.offsets.size());
        for (std::size_t i = 0; i < kernel.taps.size(); ++i) {
            EXPECT_FLOAT_EQ(kernel.taps[i].offset, c.offsets[i]);
            // The division cancels the scaling that makes the total 1. With sigma 2, the tap at
            // offset 2 must weigh exp(-0.5), about 0.607 of the centre.
            EXPECT_NEAR(kernel.taps[i].weight / kernel.centreWeight, gaussian(c.offsets[i], c.sigma), 1e-5f);
        }
    }
}

TEST(BlurKernel, LinearSamplingMergesNeighbouringTapsBetweenThem) {
    const kx::detail::BlurKernel plain = computeBlurKernel(4, false, 1.5f);
    const kx::detail::BlurKernel merged = computeBlurKernel(4, true, 1.5f);
    EXPECT_FLOAT_EQ(merged.centreWeight, plain.centreWeight);
    ASSERT_EQ(merged.taps.size(), 2u);
    for (std::size_t pair = 0; pair < 2; ++pair) {
        // Merged tap 0 covers plain taps 0 and 1, and merged tap 1 covers plain taps 2 and 3.
        const kx::detail::BlurTap& near = plain.taps[2 * pair];
        const kx::detail::BlurTap& far = plain.taps[2 * pair + 1];
        EXPECT_NEAR(merged.taps[pair].weight, near.weight + far.weight, 1e-6f);
        EXPECT_NEAR(merged.taps[pair].offset,
                    (near.offset * near.weight + far.offset * far.weight) / (near.weight + far.weight), 1e-5f);
    }
}

TEST(BlurProgram, ANonsenseSizeOrSigmaMakesNoProgram) {
    stage::StageTestKit kit;
    EXPECT_EQ(kx::createHorizontalBlurProgram(0, 2, false, 1.0f), nullptr);
    EXPECT_EQ(kx::createVerticalBlurProgram(32, 2, false, 0.0f), nullptr);
    // The name is built from direction, size, radius, linear flag and sigma with six decimals. A
    // refused program must not be registered under it.
    EXPECT_FALSE(kx::ShaderManager::getInstance()->isAdded("kx_vertical_blur_32_2_0_0.000000"));
    EXPECT_TRUE(kit.logContains("createBlurProgram"));
}

// A 32 x 32 picture of white and black columns, each four texels wide.
stage::Texture2D* columns() {
    std::vector<unsigned char> pixels(32 * 32 * 4);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Texels 0 to 3 are white, 4 to 7 black, 8 to 11 white, and so on.
            const unsigned char value = (x / 4) % 2 == 0 ? 255 : 0;
            unsigned char* pixel = &pixels[(y * 32 + x) * 4];
            pixel[0] = pixel[1] = pixel[2] = value;
            pixel[3] = 255;
        }
    }
    stage::Texture2D* texture = stage::Texture2D::create();
    texture->initWithData(pixels.data(), 32, 32);
    return texture;
}

TEST(BlurProgram, TheHorizontalOneMixesColumnsAndTheVerticalOneKeepsThem) {
    stage::OffscreenStage stage;
    if (!stage.ready()) {
        GTEST_SKIP() << "no OpenGL ES 2 context here";
    }
    const struct {
        const char* name;
        std::function<stage::GLProgram*()> make;
        bool mixes;
    } cases[] = {
        {"kx_horizontal_blur_32_4_0_2.000000", [] { return kx::createHorizontalBlurProgram(32, 4, false, 2.0f); }, true},
        {"kx_horizontal_blur_32_4_1_2.000000", [] { return kx::createHorizontalBlurProgram(32, 4, true, 2.0f); }, true},
        {"kx_vertical_blur_32_4_1_2.000000", [] { return kx::createVerticalBlurProgram(32, 4, true, 2.0f); }, false},
    };
    for (const auto& c : cases) {
        stage::GLProgram* program = c.make();
        ASSERT_NE(program, nullptr) << c.name;
        EXPECT_EQ(kx::ShaderManager::getInstance()->getProgram(c.name), program);
        // The second call must find the registered program by its name instead of building
        // another.
        EXPECT_EQ(c.make(), program) << "made once";

        stage::Sprite* sprite = stage::Sprite::createWithTexture(columns());
        sprite->setGLProgramState(stage::GLProgramState::create(program));
        sprite->setPosition(240, 160); // texel column x lies at the point 224 + x
        stage.scene()->addChild(sprite);
        stage.drawFrame();
        // 234.6 is 10.6 texels from the left edge, in the white texels 8 to 11. A radius of 4
        // around texel 10 reaches from 6 to 14 and so takes in black on both sides.
        const stage::OffscreenStage::Pixel white = stage.at(234.6f, 160); // inside the third white column
        // Leaves the scene empty, so the next case is drawn alone.
        sprite->removeFromParent();
        if (c.mixes) {
            // Clearly below white yet far from black: the columns were mixed, not swapped or lost.
            EXPECT_LT(white.r, 230) << c.name;
            EXPECT_GT(white.r, 100) << c.name;
        } else {
            EXPECT_GT(white.r, 250) << c.name << ": each column is white from top to bottom";
        }
    }
}

} // namespace
