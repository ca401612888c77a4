/*
 * Checks the exit prompt in a running scene: how it opens, how it is declined and what accepting
 * it does. The fixture registers an ads service that adds to nativeAdsHidden and installs a
 * platform host that records its calls, so the tests read the dialog's effects from those two, the
 * sounds played and the screens recorded. Dialogs come from open(), which shows the node and steps
 * three frames before handing it back.
 */
#include "Classes/interfaces/home-scene/layer/ExitDialog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/services/NullAds.h"
#include "Classes/services/ServiceLocator.h"
#include "platform/stage/Director.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/gl/LayerColor.h"
#include "tests/Classes/agents/FakePlatformHost.h"
#include "tests/Classes/interfaces/home-scene/layer/PromptDialogFixture.h"

namespace dravlon {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Counts the native ads hidden.
class RecordingAds : public NullAds {
public:
    // The counter is a reference into the fixture, because the service locator takes ownership of
    // this object. The fixture's destructor deregisters the service before the fixture's own
    // members are destroyed.
    explicit RecordingAds(int& hidden) : hidden_(hidden) {}
    void hideNativeExpressAd() override { ++hidden_; }

private:
    int& hidden_;
};

class ExitDialogTest : public PromptDialogFixture {
protected:
    ExitDialogTest() { ServiceLocator::registerAds(std::make_unique<RecordingAds>(nativeAdsHidden)); }
    ~ExitDialogTest() override { ServiceLocator::deregisterAds(); }

    stage::RefPtr<ExitDialog> open() {
        stage::RefPtr<ExitDialog> dialog = ExitDialog::openNode();
        // A null node is handed back unshown, so the caller's ASSERT_NE ends the test instead of
        // show() running on null.
        if (dialog) {
            dialog->show(kx::dialog::Dialog::TopLevel);
            kit.step(3);
        }
        return dialog;
    }

    InstalledPlatform platform;
    int nativeAdsHidden = 0;
};

TEST_F(ExitDialogTest, OpensDimmedAtTheTopLevelWithItsMembersBound) {
    stage::RefPtr<ExitDialog> dialog = open();
    ASSERT_NE(dialog.get(), nullptr);
    EXPECT_EQ(topDialog<ExitDialog>(), dialog.get());
    EXPECT_NE(dialog->getBackgroundSprite(), nullptr);
    EXPECT_NE(dialog->getAdsSpace(), nullptr);
    EXPECT_NE(dialog->getReservedForAds(), nullptr);
    bool dimmed = false;
    for (stage::Node* child : dialog->getContainer()->getChildren()) {
        dimmed = dimmed || dynamic_cast<stage::LayerColor*>(child) != nullptr;
    }
    EXPECT_TRUE(dimmed);
    EXPECT_THAT(screens, ElementsAre("Exit dialog"));
    EXPECT_EQ(nativeAdsHidden, 0);
    EXPECT_EQ(assertionLines(""), 0u);
}

TEST_F(ExitDialogTest, NoAndTheBackKeyCloseItWithOneClickAndHideTheNativeAd) {
    const char* const ways[] = {"no", "back key", "back key"};
    int opened = 0;
    for (const char* way : ways) {
        SCOPED_TRACE(way);
        played.clear();
        stage::RefPtr<ExitDialog> dialog = open();
        ASSERT_NE(dialog.get(), nullptr);
        ++opened;
        if (std::string(way) == "no") {
            tap(dialog->getChildByName("no"));
        } else {
            kit.pressBack();
            kit.step(3);
        }
        EXPECT_EQ(topDialog<ExitDialog>(), nullptr);
        EXPECT_THAT(played, ElementsAre(SoundEffect::ButtonClick));
        // Unlike played, this count is not cleared between rounds, so it must equal the dialogs
        // opened so far: 1 after "no", then 2 and 3 after the two back keys.
        EXPECT_EQ(nativeAdsHidden, opened);
        EXPECT_THAT(platform.host->calls, IsEmpty());
        EXPECT_FALSE(stage::Director::getInstance()->isEnded());
    }
}

TEST_F(ExitDialogTest, YesFinishesTheActivityAndEndsTheDirectorAtOnce) {
    stage::RefPtr<ExitDialog> dialog = open();
    ASSERT_NE(dialog.get(), nullptr);
    tap(dialog->getChildByName("yes"));
    EXPECT_THAT(played, ElementsAre(SoundEffect::ButtonClick));
    EXPECT_THAT(platform.host->calls, ElementsAre("finish"));
    EXPECT_TRUE(stage::Director::getInstance()->isEnded());
}

} // namespace
} // namespace dravlon
