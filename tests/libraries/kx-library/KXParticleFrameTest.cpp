/*
 * Draws one large, still particle with a sprite frame that is stored turned on its sheet, and
 * reads pixels back to see which part of the sheet it shows. Everything outside the frame's area
 * is red, so a wrong texture area gives itself away by colour. The test is skipped without an
 * OpenGL ES 2 context.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "libraries/kx-library/KXParticles.h"
#include "platform/stage/gl/SpriteFrame.h"
#include "platform/stage/gl/SpriteFrameCache.h"
#include "platform/stage/gl/Texture2D.h"
#include "tests/platform/stage/gl/OffscreenStage.h"

namespace {

/// One still, lasting, white particle of 60 points.
constexpr const char* kStill = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>maxParticles</key><integer>1</integer>
  <key>particleLifespan</key><real>100</real>
  <key>emissionRate</key><real>1000</real>
  <key>startParticleSize</key><real>60</real>
  <key>startColorRed</key><real>1</real><key>startColorGreen</key><real>1</real>
  <key>startColorBlue</key><real>1</real><key>startColorAlpha</key><real>1</real>
  <key>finishColorRed</key><real>1</real><key>finishColorGreen</key><real>1</real>
  <key>finishColorBlue</key><real>1</real><key>finishColorAlpha</key><real>1</real>
</dict></plist>)";

// A 30 x 20 sheet: a blue 10 x 20 area at x 10..20 holds a 20 x 10 picture stored a quarter
// turn clockwise; red lies on both sides of it.
TEST(ParticleFrame, ARotatedFrameShowsItsOwnAreaOfTheSheet) {
    stage::OffscreenStage stage;
    if (!stage.ready()) {
        GTEST_SKIP() << "no OpenGL ES 2 context here";
    }
    stage.writeText("still.plist", kStill);
    std::vector<unsigned char> pixels(30 * 20 * 4);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 30; ++x) {
            unsigned char* pixel = &pixels[(y * 30 + x) * 4];
            // Columns 10 to 19 are blue over the full height of the sheet.
            const bool blue = x >= 10 && x < 20;
            pixel[0] = blue ? 0 : 255;
            pixel[1] = 0;
            pixel[2] = blue ? 255 : 0;
            pixel[3] = 255;
        }
    }
    stage::RefPtr<stage::Texture2D> sheet = stage::Texture2D::create();
    ASSERT_TRUE(sheet->initWithData(pixels.data(), 30, 20));
    // Frames are measured in points and the sheet in pixels. If the 30 pixels were 15 points wide,
    // the factor would be 0.5.
    const float toPoints = sheet->getContentSize().width / 30.0f;
    // The rect gives the size of the upright picture, 20 x 10, although the area on the sheet is
    // 10 x 20. Taken without the turn, it would reach from x 10 to 30 and take in red from 20 on.
    stage::SpriteFrameCache::getInstance()->addSpriteFrame(
        stage::SpriteFrame::createWithTexture(sheet.get(), stage::Rect(10 * toPoints, 0, 20 * toPoints, 10 * toPoints),
                                              true, {}, {20 * toPoints, 10 * toPoints}),
        "turned");

    stage::ParticleSystemQuad* system = kx::createParticle("still.plist", "turned");
    ASSERT_NE(system, nullptr);
    system->setPosition(240, 160);
    stage.scene()->addChild(system);
    stage.kit().step(3);
    stage.drawFrame();
    // The particle of 60 points covers 210 to 270 across and 130 to 190 up. The centre and four
    // points 25 away from it each way lie inside, near the corners, where a wrong area would show
    // first.
    for (auto [x, y] : {std::pair{240.0f, 160.0f}, std::pair{215.0f, 185.0f}, std::pair{265.0f, 135.0f},
                        std::pair{265.0f, 185.0f}, std::pair{215.0f, 135.0f}}) {
        EXPECT_TRUE(stage::near(stage.at(x, y), 0, 0, 255)) << x << ", " << y;
    }
}

} // namespace
