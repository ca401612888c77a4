/*
 * Checks the dialog in which the player picks one of the table backgrounds. A choice goes into the
 * store at once, while the marker moves to the chosen button a tenth of a second later, so the
 * tests step time in small parts and look at both. The fixture stores background 2 before a dialog
 * is opened, which is also the default that an invalid stored value falls back to.
 */
#include "Classes/interfaces/settings-scene/BackgroundChooserDialog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "Classes/components/StoredData.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/gl/LayerColor.h"
#include "platform/stage/ui/Button.h"
#include "tests/Classes/common/DialogFixture.h"

namespace dravlon {
namespace {

using ::testing::ElementsAre;

class BackgroundChooserDialogTest : public DialogFixture {
protected:
    BackgroundChooserDialogTest() { store.put(data::Background::dataId, "2"); }

    stage::RefPtr<BackgroundChooserDialog> open() { return shown(BackgroundChooserDialog::openNode()); }
};

TEST_F(BackgroundChooserDialogTest, OffersTheFourBackgroundsDimmedWithTheStoredOneMarked) {
    stage::RefPtr<BackgroundChooserDialog> dialog = open();
    ASSERT_NE(dialog.get(), nullptr);
    EXPECT_EQ(assertionLines(""), 0u);
    for (unsigned index = 0; index < BackgroundChooserDialog::BackgroundCount; ++index) {
        EXPECT_NE(dialog->getBackgroundButton(index), nullptr);
    }
    EXPECT_TRUE(isUnder(dialog->getIndicator(), dialog->getBackgroundButton(2)));
    bool dimmed = false;
    for (stage::Node* child : dialog->getContainer()->getChildren()) {
        dimmed = dimmed || dynamic_cast<stage::LayerColor*>(child) != nullptr;
    }
    EXPECT_TRUE(dimmed);
    // Opening this dialog records no screen name.
    EXPECT_TRUE(screens.empty());
}

TEST_F(BackgroundChooserDialogTest, AChoiceIsStoredAtOnceAndTheMarkerFollowsATenthOfASecondLater) {
    stage::RefPtr<BackgroundChooserDialog> dialog = open();
    ASSERT_NE(dialog.get(), nullptr);
    // The local origin relative to the anchor is turned into world coordinates, which gives a
    // point on the button to tap.
    kit.tap(dialog->getBackgroundButton(0)->convertToWorldSpaceAR({0, 0}));
    kit.step();
    EXPECT_EQ(store.stored(data::Background::dataId), "0");
    EXPECT_TRUE(isUnder(dialog->getIndicator(), dialog->getBackgroundButton(2)));
    // A second choice inside the tenth replaces the first move.
    dialog->onChangeBackgroundButtonPressed(3);
    // Half of the delay has passed and the marker is still on 2. The next 0.1 seconds bring it to
    // 0.15 after the second choice, past the tenth, and it goes to 3.
    kit.stepSeconds(0.05f);
    EXPECT_TRUE(isUnder(dialog->getIndicator(), dialog->getBackgroundButton(2)));
    kit.stepSeconds(0.1f);
    EXPECT_EQ(store.stored(data::Background::dataId), "3");
    EXPECT_TRUE(isUnder(dialog->getIndicator(), dialog->getBackgroundButton(3)));
    // Both choices click, including the one whose marker move was replaced.
    EXPECT_THAT(played, ElementsAre(SoundEffect::ButtonClick, SoundEffect::ButtonClick));
}

TEST_F(BackgroundChooserDialogTest, AStoredBackgroundThatDoesNotExistMarksTheDefault) {
    // 6 is past the last background, so the marker must go to button 2 and not look up a button
    // that does not exist.
    store.put(data::Background::dataId, "6");
    stage::RefPtr<BackgroundChooserDialog> dialog = open();
    ASSERT_NE(dialog.get(), nullptr);
    EXPECT_TRUE(isUnder(dialog->getIndicator(), dialog->getBackgroundButton(2)));
}

TEST_F(BackgroundChooserDialogTest, TheBackKeyClosesItWithOneClick) {
    stage::RefPtr<BackgroundChooserDialog> dialog = open();
    ASSERT_NE(dialog.get(), nullptr);
    pressBack();
    EXPECT_EQ(topDialog<BackgroundChooserDialog>(), nullptr);
    EXPECT_THAT(played, ElementsAre(SoundEffect::ButtonClick));
}

} // namespace
} // namespace dravlon
