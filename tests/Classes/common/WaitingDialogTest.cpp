/*
 * Checks a dialog that its owner shows and hides repeatedly, that ignores the back key and
 * touches, and that closes by itself after a time cap. The tests go through the fixture's `show`
 * and `hide`, which step two frames so that the dialog manager has caught up before `isShown`
 * compares its top dialog with this one. The spinner is judged by its picture's angle, read before
 * and after a known number of frames.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Classes/common/WaitingDialog.h"
#include "Classes/common/WaitingSprite.h"
#include "libraries/kx-library/KXDialogManager.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/gl/LayerColor.h"
#include "platform/stage/gl/Sprite.h"
#include "tests/Classes/common/BuiltResourcesFixture.h"

namespace dravlon {
namespace {

using kx::dialog::Dialog;
using kx::dialog::DialogManager;

class WaitingDialogTest : public BuiltResourcesFixture {
protected:
    void SetUp() override {
        dialog_ = WaitingDialog::create();
        // The helpers and tests use both pointers without checking, so a missing one ends the test
        // here.
        ASSERT_NE(dialog_->getWaitingSprite(), nullptr);
        ASSERT_NE(dialog_->getWaitingSprite()->getPicture(), nullptr);
    }

    void show() {
        dialog_->show(Dialog::TopLevel);
        kit.step(2);
    }

    void hide() {
        dialog_->hide();
        kit.step(2);
    }

    bool isShown() const { return DialogManager::getInstance()->getTopDialog() == dialog_.get(); }
    // The picture's turn in degrees 0..360, and how far it has gone round since `from`.
    float turn() const { return std::fmod(dialog_->getWaitingSprite()->getPicture()->getRotation(), 360.0f); }
    // Adding 360 keeps the result positive when the picture passes the full turn: from 350 to 170
    // gives 170 - 350 + 360 = 180.
    float turnedSince(float from) const { return std::fmod(turn() - from + 360.0f, 360.0f); }

    // The owner's reference.
    stage::RefPtr<WaitingDialog> dialog_;
};

TEST_F(WaitingDialogTest, CoversTheWindowWithTheSpinnerInItsCentre) {
    show();
    EXPECT_TRUE(isShown());
    EXPECT_EQ(dialog_->getContentSize(), stage::Size(480, 320));
    EXPECT_EQ(dialog_->getPosition(), stage::Vec2(240, 160));
    EXPECT_EQ(dialog_->getWaitingSprite()->getPosition(), stage::Vec2(240, 160));
    EXPECT_EQ(assertionLines("Classes/common/WaitingSprite"), 0u);
    int dims = 0;
    for (stage::Node* child : dialog_->getContainer()->getChildren()) {
        // The comparison adds 0 or 1, which counts the colour layers lying just below the dialog's
        // content; one is expected.
        dims += dynamic_cast<stage::LayerColor*>(child) != nullptr && child->getLocalZOrder() == -1;
    }
    EXPECT_EQ(dims, 1);
}

TEST_F(WaitingDialogTest, NeitherTheBackKeyNorATouchClosesItButItsOwnerDoesAnyNumberOfTimes) {
    // The second round shows that a hidden dialog can be shown again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        show();
        kit.pressBack();
        kit.tap({10, 10});
        kit.tap({240, 160});
        kit.step(2);
        EXPECT_TRUE(isShown());
        hide();
        EXPECT_FALSE(isShown());
        EXPECT_EQ(dialog_->getContainer(), nullptr);
    }
}

// A purchase or an ad that never reports back cannot lock the screen.
TEST_F(WaitingDialogTest, ItComesDownByItselfAfterItsTimeCapAndALateHideDoesNothing) {
    show();
    // One second short of the cap the dialog must still stand; the next second and two frames
    // bring it down.
    kit.stepSeconds(WaitingDialog::TimeCap - 1);
    EXPECT_TRUE(isShown());
    kit.stepSeconds(1);
    kit.step(2);
    EXPECT_FALSE(isShown());
    EXPECT_EQ(DialogManager::getInstance()->getTopDialogLevel(), 0u);
    EXPECT_FALSE(scene->isPaused());
    EXPECT_FALSE(dialog_->isWaiting());

    // Clears earlier lines so that the count below covers just the late hide.
    kit.clearLog();
    hide(); // the result came after all
    EXPECT_EQ(assertionLines(""), 0u);

    // Shown again, the cap counts afresh; hidden by its owner, the old cap does not come back.
    show();
    kit.stepSeconds(WaitingDialog::TimeCap - 1);
    EXPECT_TRUE(isShown());
    hide();
    show();
    // The first showing had a second left, so two seconds would run past its cap if that were
    // still counting.
    kit.stepSeconds(2);
    EXPECT_TRUE(isShown());
    hide();
    EXPECT_FALSE(isShown());
}

TEST_F(WaitingDialogTest, ShownAndHiddenInOneFrameItEndsHidden) {
    dialog_->show(Dialog::TopLevel);
    // No frame runs between the two calls, so the hide meets a dialog whose showing has not been
    // processed yet.
    dialog_->hide();
    kit.step(3);
    EXPECT_FALSE(isShown());
    kit.stepSeconds(WaitingDialog::TimeCap + 1);
    EXPECT_EQ(assertionLines(""), 0u);
    show();
    EXPECT_TRUE(isShown());
}

TEST_F(WaitingDialogTest, TheSpinnerTurnsOnceEverySixTenthsOfASecondFromEachShow) {
    // That is 10 degrees a frame, so the checks allow 5 either way; 18 frames make 180 degrees and
    // 9 more make 270.
    constexpr float OneFrame = 360.0f / 36; // a turn lasts 36 frames
    show();
    const float start = turn();
    kit.step(18);
    EXPECT_NEAR(turnedSince(start), 180, OneFrame / 2);
    kit.step(9);
    EXPECT_NEAR(turnedSince(start), 270, OneFrame / 2);
    hide();
    const float left = turn();
    kit.step(18);
    EXPECT_EQ(turn(), left) << "stopped while hidden";
    show();
    // The angle is read afresh, as a new showing need not begin where the last one stopped.
    const float again = turn();
    kit.step(9);
    EXPECT_NEAR(turnedSince(again), 90, OneFrame / 2) << "spinning again once shown";
}

} // namespace
} // namespace dravlon
