/*
 * Checks the dialog that offers chips to a player who is short of them, either by going on to play
 * or by watching an ad. FakeAds keeps the callbacks it is given, so a test decides when an ad
 * ends, with what result and how many times. The tests store a chip count, open the dialog, press
 * a button, run the callback if there is one, step some frames, and then read the stored chips and
 * the dialog on top. Both payments lift the count to a floor, 1000 for playing and 2000 for an ad,
 * and are not added to it.
 */
#include "Classes/interfaces/home-scene/layer/MoneyDialog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/common/InfoDialog.h"
#include "Classes/common/LanguageSwitcher.h"
#include "Classes/common/MultilingualDelegate.h"
#include "Classes/common/MultilingualLabel.h"
#include "Classes/common/WaitingDialog.h"
#include "Classes/components/StoredData.h"
#include "Classes/interfaces/home-scene/layer/BettingDialog.h"
#include "Classes/services/NullAds.h"
#include "Classes/services/ServiceLocator.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/ui/Button.h"
#include "tests/Classes/common/DialogFixture.h"

namespace dravlon {
namespace {

using ::testing::ElementsAre;

constexpr unsigned UserSeat = 0;

// An ads service whose ads the test has ready or not, and whose callbacks the test calls.
class FakeAds : public NullAds {
public:
    bool hasRewardedVideo() override { return video; }
    bool hasInterstitialAd() override { return interstitial; }
    // Nothing is shown and the callback is not run here. The ad counts as still running until the
    // test calls the stored callback, which lets it end late, twice or not at all.
    void showRewardedVideo(RewardedVideoCallback callback) override { videoCallbacks.push_back(std::move(callback)); }
    void showInterstitialAd(InterstitialCallback callback) override {
        interstitialCallbacks.push_back(std::move(callback));
    }

    bool video = false;
    bool interstitial = false;
    std::vector<RewardedVideoCallback> videoCallbacks;
    std::vector<InterstitialCallback> interstitialCallbacks;
};

class MoneyDialogTest : public DialogFixture {
protected:
    MoneyDialogTest() {
        // The raw pointer is taken before the move, since the unique_ptr is empty afterwards. The
        // locator owns the fake, so ads is valid until the destructor deregisters it.
        auto fake = std::make_unique<FakeAds>();
        ads = fake.get();
        ServiceLocator::registerAds(std::move(fake));
    }
    ~MoneyDialogTest() override { ServiceLocator::deregisterAds(); }

    stage::RefPtr<MoneyDialog> open(long long chips) {
        // The chips go into the store before the dialog is opened, so it starts from the amount
        // under test.
        kx::set<data::Money>(chips, UserSeat);
        return shown(MoneyDialog::openNode());
    }

    static long long chips() { return kx::get<data::Money>(UserSeat); }

    // The text of the message box on top, or "none".
    static std::string message() {
        InfoDialog* info = topDialog<InfoDialog>();
        return info == nullptr ? "none" : info->getDescriptionText()->getText();
    }

    void watch(MoneyDialog& dialog) { tap(dialog.getChildByName("watch")); }

    FakeAds* ads = nullptr;
};

TEST_F(MoneyDialogTest, OpensDimmedWithBothAmountsFromTheDictionaries) {
    stage::RefPtr<MoneyDialog> dialog = open(300);
    ASSERT_NE(dialog.get(), nullptr);
    EXPECT_EQ(assertionLines(""), 0u);
    EXPECT_EQ(dialog->getFreeLabel()->getString(), "+1000 chip");
    EXPECT_EQ(dialog->getRewardLabel()->getString(), "+2000 chip");
    // The language changes while the dialog is open, so both labels must retitle themselves:
    // "chip" becomes "chips" and the amounts stay.
    LanguageSwitcher::getInstance()->changeLanguage(Language::English);
    EXPECT_EQ(dialog->getFreeLabel()->getString(), "+1000 chips");
    EXPECT_EQ(dialog->getRewardLabel()->getString(), "+2000 chips");
    // The switcher is a singleton that outlives this test, so Vietnamese is put back for the tests
    // that follow.
    LanguageSwitcher::getInstance()->changeLanguage(Language::Vietnamese);
    EXPECT_NE(dialog->getWaitingDialog(), nullptr);
    EXPECT_THAT(screens, ElementsAre("Money dialog"));
}

TEST_F(MoneyDialogTest, PlayRaisesTheChipsToAThousandAndOpensTheTablesOnceItHasClosed) {
    stage::RefPtr<MoneyDialog> dialog = open(300);
    ASSERT_NE(dialog.get(), nullptr);
    tap(dialog->getChildByName("play"));
    // A second press in the time the dialog takes to close. It must not open a second betting
    // dialog, which the tree level of 1 at the end confirms.
    dialog->onPlayButtonPressed();
    kit.step(3);
    EXPECT_EQ(chips(), 1000);
    BettingDialog* betting = topDialog<BettingDialog>();
    ASSERT_NE(betting, nullptr);
    EXPECT_FALSE(betting->isFromGame());
    // With 1000 chips the first table is open to the player and the second is not.
    EXPECT_TRUE(betting->getTableButton(0)->isEnabled());
    EXPECT_FALSE(betting->getTableButton(1)->isEnabled());
    EXPECT_THAT(screens, ElementsAre("Money dialog", "Betting dialog"));
    EXPECT_EQ(kx::dialog::DialogManager::getInstance()->getCurrentTree()->getLevel(), 1u);
}

TEST_F(MoneyDialogTest, NeitherWayEverLowersTheChips) {
    struct Case {
        long long before;
        bool play;
        long long after;
    };
    // The result is the larger of the old count and the floor. Playing with 999 gives 1000 and
    // with 1500 leaves 1500; an ad with 1500 gives 2000, not 3500, and with 2500 leaves 2500.
    const Case cases[] = {{0, true, 1000}, {999, true, 1000}, {1500, true, 1500}, {50000, true, 50000},
                          {0, false, 2000}, {1500, false, 2000}, {2500, false, 2500}};
    ads->video = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + (c.play ? " play" : " ad"));
        stage::RefPtr<MoneyDialog> dialog = open(c.before);
        ASSERT_NE(dialog.get(), nullptr);
        if (c.play) {
            dialog->onPlayButtonPressed();
        } else {
            dialog->onWatchAdsButtonPressed();
            // The callbacks pile up over the cases, so the last one belongs to the dialog just
            // opened.
            ads->videoCallbacks.back()(true);
        }
        kit.step(3);
        EXPECT_EQ(chips(), c.after);
        // Closes whatever the case left open, such as the betting dialog or the message box, until
        // the manager has no top dialog. The next case then starts from an empty screen.
        while (kx::dialog::Dialog* top = kx::dialog::DialogManager::getInstance()->getTopDialog()) {
            top->hide();
            kit.step(3);
        }
    }
}

TEST_F(MoneyDialogTest, EachWayOfTheAdEndsWithTheWaitingIndicatorDown) {
    struct Case {
        const char* what;
        bool video;
        bool interstitial;
        // Ends the ad that was asked for; null when none was.
        void (*end)(FakeAds&);
        long long chips;
        const char* message;
        bool offerOpen;
    };
    // The first case has both kinds of ad ready and must use the video: at(0) on the empty list
    // would throw if the interstitial had been asked for. An interstitial's callback carries no
    // result, so its end alone pays.
    const Case cases[] = {
        {"video rewarded", true, true, [](FakeAds& a) { a.videoCallbacks.at(0)(true); }, 2000,
         "Bạn đã nhận được 2000 chip!", false},
        {"video not rewarded", true, false, [](FakeAds& a) { a.videoCallbacks.at(0)(false); }, 300, "none", false},
        {"only an interstitial", false, true, [](FakeAds& a) { a.interstitialCallbacks.at(0)(); }, 2000,
         "Bạn đã nhận được 2000 chip!", false},
        {"no ad", false, false, nullptr, 300, "Hiện chưa có quảng cáo nào. Vui lòng thử lại sau.", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ads->video = c.video;
        ads->interstitial = c.interstitial;
        ads->videoCallbacks.clear();
        ads->interstitialCallbacks.clear();
        stage::RefPtr<MoneyDialog> dialog = open(300);
        ASSERT_NE(dialog.get(), nullptr);
        watch(*dialog);
        // Without an ad there is no callback to run and no wait to observe, so the checks below
        // apply straight after the press.
        if (c.end != nullptr) {
            EXPECT_EQ(topDialog<WaitingDialog>(), dialog->getWaitingDialog());
            EXPECT_TRUE(dialog->isWaitingForAd());
            c.end(*ads);
            kit.step(3);
        }
        EXPECT_EQ(topDialog<WaitingDialog>(), nullptr);
        EXPECT_FALSE(dialog->isWaitingForAd());
        EXPECT_EQ(chips(), c.chips);
        EXPECT_EQ(message(), c.message);
        // The offer stays open only when there was no ad, so the player can still choose to play.
        // An ad that ended without a reward closes it too.
        EXPECT_EQ(dialog->isRunning(), c.offerOpen);
        EXPECT_EQ(topDialog<BettingDialog>(), nullptr);
        while (kx::dialog::Dialog* top = kx::dialog::DialogManager::getInstance()->getTopDialog()) {
            top->hide();
            kit.step(3);
        }
    }
}

TEST_F(MoneyDialogTest, APressedTwiceAdWithItsCallbackTwicePaysOnce) {
    ads->video = true;
    stage::RefPtr<MoneyDialog> dialog = open(300);
    ASSERT_NE(dialog.get(), nullptr);
    dialog->onWatchAdsButtonPressed();
    dialog->onWatchAdsButtonPressed();
    watch(*dialog);
    ASSERT_EQ(ads->videoCallbacks.size(), 1u);
    ads->videoCallbacks[0](true);
    // The first callback raised the chips to 2000, where a second raise would not show. Lowering
    // them to 500 makes it visible, since paying again would lift them back to 2000.
    kx::set<data::Money>(500, UserSeat);
    ads->videoCallbacks[0](true);
    kit.step(3);
    EXPECT_EQ(chips(), 500) << "paid once, before the chips were spent";
    ASSERT_NE(topDialog<InfoDialog>(), nullptr);
    EXPECT_EQ(kx::dialog::DialogManager::getInstance()->getCurrentTree()->getLevel(), 1u) << "one message";
    // The RefPtr keeps the closed dialog alive, so its handlers can still be called. They must
    // neither ask for another ad nor raise 500 to 1000.
    dialog->onWatchAdsButtonPressed();
    dialog->onPlayButtonPressed();
    EXPECT_EQ(ads->videoCallbacks.size(), 1u);
    EXPECT_EQ(chips(), 500);
}

TEST_F(MoneyDialogTest, AnAdThatNeverEndsOrTheBackKeyReleaseTheScreenWithoutChips) {
    for (const bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "timeout");
        ads->video = true;
        // Empties the list so that at(0) below is the callback of this round's ad and not of the
        // last one.
        ads->videoCallbacks.clear();
        stage::RefPtr<MoneyDialog> dialog = open(300);
        ASSERT_NE(dialog.get(), nullptr);
        watch(*dialog);
        ASSERT_EQ(topDialog<WaitingDialog>(), dialog->getWaitingDialog());
        if (backKey) {
            pressBack();
        } else {
            // Stops one second short of the cap, where the indicator must still be up, then goes
            // two seconds on, which ends one second past the cap.
            kit.stepSeconds(WaitingDialog::TimeCap - 1);
            EXPECT_EQ(topDialog<WaitingDialog>(), dialog->getWaitingDialog()) << "still waiting";
            kit.stepSeconds(2);
        }
        EXPECT_EQ(kx::dialog::DialogManager::getInstance()->getTopDialog(), nullptr);
        EXPECT_FALSE(dialog->isRunning());
        // The ad's late end pays nothing.
        ads->videoCallbacks.at(0)(true);
        kit.step(3);
        EXPECT_EQ(chips(), 300);
        EXPECT_EQ(kx::dialog::DialogManager::getInstance()->getTopDialog(), nullptr);
    }
}

TEST_F(MoneyDialogTest, TheBackKeyClosesTheOfferWithOneClick) {
    stage::RefPtr<MoneyDialog> dialog = open(300);
    ASSERT_NE(dialog.get(), nullptr);
    pressBack();
    EXPECT_EQ(topDialog<MoneyDialog>(), nullptr);
    EXPECT_THAT(played, ElementsAre(SoundEffect::ButtonClick));
    EXPECT_EQ(chips(), 300);
}

} // namespace
} // namespace dravlon
