/*
 * Runs `shoot` on screens made to fail and on one made to pass, and checks what it reports.
 * `failuresOf` collects the failures as texts, so that they do not fail the running test, and
 * `anyContains` looks through them for the expected reason. Each test hands over small openers
 * that build a screen in the current scene or return null.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>

#include "Classes/common/MultilingualLabel.h"
#include "platform/stage/gl/Sprite.h"
#include "tests/gallery/Gallery.h"

namespace dravlon {
namespace {

// The gallery's own checks: a screen that did not open, or that asked for a text key or a frame
// that the build lacks, fails its picture in each language, with the reason.
class GalleryCheckTest : public Gallery {
protected:
    GalleryCheckTest() { savesPictures = false; }

    // The failures that shooting `open` reports, one text each.
    std::vector<std::string> failuresOf(const Open& open) {
        ::testing::TestPartResultArray results;
        {
            ::testing::ScopedFakeTestPartResultReporter reporter(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
            // The reporter intercepts only while it lives, so the shot is taken inside this block.
            // Once the block closes, assertions report to the running test again.
            shoot("check", "state", open);
        }
        std::vector<std::string> failures;
        for (int i = 0; i < results.size(); ++i) {
            failures.push_back(results.GetTestPartResult(i).message());
        }
        return failures;
    }

    static bool anyContains(const std::vector<std::string>& failures, const std::string& fragment) {
        for (const std::string& failure : failures) {
            if (failure.find(fragment) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(GalleryCheckTest, AScreenThatDidNotOpenFailsInBothLanguages) {
    const auto failures = failuresOf([] { return nullptr; });
    // One failure for each of the two languages. The count is exact, so a second report about the
    // same unopened screen would fail here.
    EXPECT_EQ(failures.size(), 2u);
    EXPECT_TRUE(anyContains(failures, "check-state did not open"));
}

TEST_F(GalleryCheckTest, AMissingTextKeyOrFrameFailsItsPicture) {
    const auto missingKey = failuresOf([this]() -> stage::Node* {
        MultilingualLabel* label = MultilingualLabel::create();
        label->setKey("no_such_text_key");
        scene()->addChild(label);
        return label;
    });
    // A lower bound, one report or more per language, which leaves room for the same key being
    // reported again.
    EXPECT_GE(missingKey.size(), 2u);
    EXPECT_TRUE(anyContains(missingKey, "LanguageSwitcher"));

    const auto missingFrame = failuresOf([this]() -> stage::Node* {
        stage::Node* node = stage::Node::create();
        // The node is returned even without its sprite, so the failure comes from the missing
        // frame and not from a screen that did not open.
        if (stage::Sprite* sprite = stage::Sprite::createWithSpriteFrameName("no-such-frame.png")) {
            node->addChild(sprite);
        }
        scene()->addChild(node);
        return node;
    });
    EXPECT_GE(missingFrame.size(), 2u);
    EXPECT_TRUE(anyContains(missingFrame, "no sprite frame named no-such-frame.png"));
}

TEST_F(GalleryCheckTest, AScreenWithNothingReportedPasses) {
    EXPECT_TRUE(failuresOf([this]() -> stage::Node* {
        MultilingualLabel* label = MultilingualLabel::create();
        // This key must have a text in both languages, or the list of failures would not be empty.
        label->setKey("info_dialog_ok");
        scene()->addChild(label);
        return label;
    }).empty());
}

} // namespace
} // namespace dravlon
