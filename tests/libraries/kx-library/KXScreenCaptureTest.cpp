/*
 * Captures the offscreen stage after a known square has been drawn and checks single pixels inside
 * and outside it. The capture in points returns its image at once, while the one in pixels hands
 * it to a callback during the next step of the stage. Images have their top row first and the
 * stage counts y upwards, so rows are flipped in the lookups.
 */
#include <gtest/gtest.h>

#include "libraries/kx-library/KXScreenCapture.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/gl/Image.h"
#include "platform/stage/gl/LayerColor.h"
#include "platform/stage/gl/Sprite.h"
#include "tests/platform/stage/gl/OffscreenStage.h"

namespace {

// Red is in the highest byte and alpha in the lowest.
constexpr std::uint32_t kGreen = 0x00ff00ffu;

/// A green 50 x 50 square at (100, 100) on the offscreen stage.
class ScreenCapture : public ::testing::Test {
protected:
    void SetUp() override {
        if (!stage.ready()) {
            // Skipping in SetUp also keeps the test body from running.
            GTEST_SKIP() << "no OpenGL ES 2 context here";
        }
        stage::LayerColor* square = stage::LayerColor::create(stage::Color4B(0, 255, 0, 255), 50, 50);
        square->setPosition(100, 100);
        stage.scene()->addChild(square);
        stage.kit().step();
    }

    stage::OffscreenStage stage;
};

TEST_F(ScreenCapture, AFrameReadInPointsShowsTheRenderedNodeTopRowFirst) {
    stage::RefPtr<stage::Image> image = kx::captureScreenInPoints(1.0f);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->getWidth(), 480);
    ASSERT_EQ(image->getHeight(), 320);
    // Stage height y = 125 is row 319 - 125 = 194 from the top.
    EXPECT_EQ(image->pixelAt(125, 319 - 125), kGreen);
    EXPECT_EQ(image->pixelAt(101, 319 - 148), kGreen);
    // The square spans 100 to 150 both ways, so x = 95 and y = 155 lie just outside.
    EXPECT_NE(image->pixelAt(95, 319 - 125), kGreen);
    EXPECT_NE(image->pixelAt(125, 319 - 155), kGreen);
}

TEST_F(ScreenCapture, AFrameReadInPixelsArrivesAfterTheNextDrawOnce) {
    stage::RefPtr<stage::Image> frame;
    int ignored = 0;
    kx::captureScreenInPixels([&](stage::Image* image) { frame = image; });
    kx::captureScreenInPixels([&](stage::Image*) { ++ignored; });
    EXPECT_FALSE(frame);
    stage.kit().step();
    ASSERT_TRUE(frame);
    EXPECT_EQ(ignored, 0) << "a second capture while one is pending does nothing";
    ASSERT_EQ(frame->getWidth(), 960);
    // At two pixels per point the square spans 200 to 300, so 250 is inside and 150 outside.
    EXPECT_EQ(frame->pixelAt(250, 639 - 250), kGreen);
    EXPECT_NE(frame->pixelAt(150, 639 - 250), kGreen);
}

TEST_F(ScreenCapture, BlurSoftensTheEdgesOfTheCaptureAndKeepsItsInside) {
    stage::RefPtr<stage::Image> image = kx::captureScreenInPoints(1.0f);
    ASSERT_TRUE(image);
    kx::image::tentBlur1D(image.get(), 4, 1);
    // Column 100 is the square's first, where the blur mixes green with the background; the point
    // at 125 is too far in to change.
    const std::uint32_t edge = image->pixelAt(100, 319 - 125);
    const std::uint32_t green = edge >> 16 & 0xff;
    EXPECT_GT(green, 0u);
    EXPECT_LT(green, 255u);
    EXPECT_EQ(image->pixelAt(125, 319 - 125), kGreen);

    stage::RefPtr<stage::Sprite> sprite = kx::captureBlurredScreenInPoints(1.0f, 4.0f, 1);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->getContentSize().width, 480);
    EXPECT_EQ(sprite->getContentSize().height, 320);
}

} // namespace
