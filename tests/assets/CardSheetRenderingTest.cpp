// The built sheets through the platform layer: every card frame is in the
// sprite-frame cache, and a table of cards renders offscreen.
#include "assets/tools/CardFrameNames.h"
#include "platform/stage/Director.h"
#include "platform/stage/FileUtils.h"
#include "platform/stage/gl/LayerColor.h"
#include "platform/stage/gl/Sprite.h"
#include "platform/stage/gl/SpriteFrame.h"
#include "tests/platform/stage/gl/OffscreenStage.h"

#include <gtest/gtest.h>

namespace assets {
namespace {

using stage::OffscreenStage;

class CardSheetRenderingTest : public testing::Test {
protected:
    void SetUp() override {
        if (!stage_.ready()) GTEST_SKIP() << "no OpenGL ES 2 context here";
        stage::Director::getInstance()->setContentScaleFactor(2);  // the app's resource package
        stage::FileUtils::getInstance()->addSearchPath(std::string(DRAVLON_RESOURCES_DIR) + "/Resources-gen/auto/");
        // As the app does at start: pack-0, pack-1, ... up to the first one missing.
        for (int n = 0;; ++n) {
            std::string sheet = "pack-" + std::to_string(n) + ".plist";
            if (stage::FileUtils::getInstance()->fullPathForFilename(sheet).empty()) break;
            ASSERT_TRUE(stage::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet)) << sheet;
            ++sheets_;
        }
    }

    void TearDown() override { stage::Director::getInstance()->setContentScaleFactor(1); }

    stage::Sprite* card(const std::string& frame, float x, float y) {
        stage::Sprite* sprite = stage::Sprite::createWithSpriteFrameName(frame);
        sprite->setPosition(x, y);
        stage_.scene()->addChild(sprite);
        return sprite;
    }

    OffscreenStage stage_;
    int sheets_ = 0;
};

TEST_F(CardSheetRenderingTest, TheCacheHoldsEveryFaceBackAndTheHighlight) {
    ASSERT_GE(sheets_, 1);
    std::vector<std::string> names = cardFaceFrameNames();
    for (const std::string& back : cardBackFrameNames()) names.push_back(back);
    names.push_back(kCardHighlightFrame);
    ASSERT_EQ(names.size(), 114u);
    for (const std::string& name : names) {
        ASSERT_TRUE(stage::SpriteFrameCache::getInstance()->hasSpriteFrame(name)) << name;
        stage::SpriteFrame* frame = stage::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
        EXPECT_EQ(frame->getOriginalSize(), stage::Size(60, 84)) << name << ": a card is 60 x 84 points";
    }
}

// Three rows on the felt: a hand of large-pip faces with one card selected, a
// hand of classic faces, the nine backs. The frame is kept as card-table.png.
TEST_F(CardSheetRenderingTest, RendersRowsOfCardsOffscreen) {
    stage_.scene()->addChild(stage::LayerColor::create(stage::Color4B(22, 96, 52, 255), 480, 320));
    const int hand[] = {0, 5, 10, 15, 16, 21, 26, 31, 32, 37, 42, 47, 51};  // every rank, suits in turn
    for (int i = 0; i < 13; ++i) {
        float x = 70 + 26 * i;
        bool selected = i == 5;
        stage::Sprite* face = card(cardFaceFrameName(0, hand[i]), x, selected ? 262 : 250);
        if (selected) {
            stage::Sprite* hilight = stage::Sprite::createWithSpriteFrameName(kCardHighlightFrame);
            hilight->setPosition(30, 42);
            face->addChild(hilight);
        }
        card(cardFaceFrameName(1, hand[i]), x, 155);
    }
    for (int b = 0; b < kCardBacks; ++b) card(cardBackFrameName(b), 48 + 48 * b, 60);
    stage_.drawFrame();
    ASSERT_NE(stage_.frame(), nullptr);
    stage_.frame()->saveToFile("card-table.png");

    EXPECT_TRUE(stage::near(stage_.at(5, 5), 22, 96, 52)) << "felt where no card lies";
    // The last card of the first hand lies open: a cream face, the small heart under its index red.
    EXPECT_TRUE(stage::near(stage_.at(382 + 22, 250 - 30), 251, 247, 234, 12)) << "cream face";
    EXPECT_TRUE(stage::near(stage_.at(382 - 17, 250 + 3), 198, 42, 42, 24)) << "red heart of the Two of hearts";
    // Inside the emblem ring of back 0, beside its diamond: the field colour.
    EXPECT_TRUE(stage::near(stage_.at(48 + 11.5f, 60), 31, 95, 168, 16)) << "blue field of back 0";
}

}  // namespace
}  // namespace assets
