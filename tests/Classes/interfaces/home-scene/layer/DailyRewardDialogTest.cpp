/*
 * Checks the daily reward dialog together with the manager that decides whether to offer it. The
 * tests replace the manager's clock with a settable time, store a claim history and a balance, and
 * then open the dialog either through the manager or directly. A due reward shows its amount with
 * an active button, an early opening shows a countdown that runs on stepped frames, and a claim
 * changes balance, count and last-claim time together. The history must be stored before opening,
 * since the dialog takes its state from it then.
 */
#include "Classes/interfaces/home-scene/layer/DailyRewardDialog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "Classes/agents/DailyRewardManager.h"
#include "Classes/common/LanguageSwitcher.h"
#include "Classes/components/StoredData.h"
#include "libraries/kx-library/KXButtonEx.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/gl/Sprite.h"
#include "platform/stage/ui/Text.h"
#include "tests/Classes/interfaces/home-scene/layer/PromptDialogFixture.h"

namespace dravlon {
namespace {

using kx::dialog::Dialog;
using ::testing::ElementsAre;

constexpr unsigned UserSeat = 0;

class DailyRewardDialogTest : public PromptDialogFixture {
protected:
    // The manager is a singleton that outlives each test, and the clock given to it reads this
    // fixture's now; the destructor has to put the system clock back before now is gone.
    DailyRewardDialogTest() { manager.setClock([this] { return now; }); }
    ~DailyRewardDialogTest() override { manager.setClock(systemSeconds); }

    // Describes a user who is past the first time; with that flag set, the stored count would be
    // reset. A negative secondsAgo puts the last claim in the future.
    void claimed(int claims, long long secondsAgo) {
        kx::set<data::DailyRewardFirstClaim>(false);
        kx::set<data::DailyRewardClaims>(claims);
        kx::set<data::DailyRewardLastClaim>(now - secondsAgo);
    }

    // Through the manager, as the home scene asks it; null when nothing opened.
    stage::RefPtr<DailyRewardDialog> tryShow() {
        manager.tryShow();
        kit.step(2);
        return topDialog<DailyRewardDialog>();
    }

    // Whatever the reward state, as the home scene's button opens it.
    stage::RefPtr<DailyRewardDialog> openDirectly() {
        DailyRewardDialog* dialog = DailyRewardDialog::openNode();
        EXPECT_NE(dialog, nullptr);
        dialog->show(Dialog::TopLevel);
        kit.step(2);
        return dialog;
    }

    static void expectClaimable(const DailyRewardDialog* dialog, const std::string& text) {
        EXPECT_EQ(dialog->getMoneyText()->getString(), text);
        EXPECT_TRUE(dialog->getLight()->isVisible());
        EXPECT_TRUE(dialog->getReceiveButton()->isEnabled());
    }

    static void expectWaiting(const DailyRewardDialog* dialog, const std::string& countdown) {
        EXPECT_EQ(dialog->getMoneyText()->getString(), "Quà tiếp theo sau\n" + countdown);
        EXPECT_FALSE(dialog->getLight()->isVisible());
        EXPECT_FALSE(dialog->getReceiveButton()->isEnabled());
    }

    static long long money() { return kx::get<data::Money>(UserSeat); }

    DailyRewardManager& manager = DailyRewardManager::getInstance();
};

TEST_F(DailyRewardDialogTest, TheFirstOpeningEverPaysFiftyThousandOnceAndCloses) {
    kx::set<data::DailyRewardFirstClaim>(true);
    // A leftover count of 7 must not matter: the first opening starts from none, pays 50000 and
    // ends with a count of 1.
    kx::set<data::DailyRewardClaims>(7);
    kx::set<data::Money>(1000, UserSeat);

    stage::RefPtr<DailyRewardDialog> dialog = tryShow();
    ASSERT_NE(dialog.get(), nullptr);
    EXPECT_EQ(dialog->getDialogLevel(), 1u);
    EXPECT_EQ(assertionLines("Classes/interfaces/home-scene/layer/DailyRewardDialog"), 0u);
    EXPECT_THAT(screens, ElementsAre("Daily reward dialog"));
    expectClaimable(dialog.get(), "50K chip");
    const float turn = dialog->getLight()->getRotation();
    kit.stepSeconds(0.5f);
    EXPECT_NE(dialog->getLight()->getRotation(), turn);

    const stage::Node* receive = dialog->getReceiveButton();
    tap(receive);
    tap(receive);
    EXPECT_EQ(topDialog<DailyRewardDialog>(), nullptr);
    EXPECT_EQ(money(), 51000);
    EXPECT_EQ(kx::get<data::DailyRewardClaims>(), 1);
    EXPECT_EQ(kx::get<data::DailyRewardLastClaim>(), now);
    EXPECT_FALSE(kx::get<data::DailyRewardFirstClaim>());
    EXPECT_THAT(played, ElementsAre(SoundEffect::ButtonClick));

    now += Day - 1;
    EXPECT_EQ(tryShow().get(), nullptr);
}

TEST_F(DailyRewardDialogTest, TheCountdownRunsFromTheLoadedTimeIntoTheNextReward) {
    claimed(1, Day - 1);
    EXPECT_EQ(tryShow().get(), nullptr);
    stage::RefPtr<DailyRewardDialog> dialog = openDirectly();
    expectWaiting(dialog.get(), "00:00:01");
    kit.stepSeconds(1);
    kit.step(2);
    expectClaimable(dialog.get(), "60K chip");

    dialog->hide();
    kit.step(2);
    claimed(1, 3600);
    dialog = openDirectly();
    expectWaiting(dialog.get(), "23:00:00");
    // Reading it again would take off this whole hour and show about 22:00:00; the countdown loses
    // just the second that was stepped, from 23:00:00 to 22:59:59.
    now += 3600;  // the clock is not read again
    kit.stepSeconds(1);
    kit.step(2);
    expectWaiting(dialog.get(), "22:59:59");
}

TEST_F(DailyRewardDialogTest, EachClaimAddsItsRewardToTheBalanceExactly) {
    struct Case {
        int claims;
        const char* text;
        long long reward;
    };
    // The count before the claim picks the amount. It has stopped growing by 9, as 12 pays the
    // same 100000.
    const Case cases[] = {{0, "50K chip", 50000},  {1, "60K chip", 60000},    {5, "80K chip", 80000},
                          {9, "100K chip", 100000}, {12, "100K chip", 100000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.claims);
        claimed(c.claims, Day);
        // A balance with digits in every place would give away a rounded sum: with one earlier
        // claim the result must be 123516789.
        kx::set<data::Money>(123456789, UserSeat);
        stage::RefPtr<DailyRewardDialog> dialog = tryShow();
        ASSERT_NE(dialog.get(), nullptr);
        expectClaimable(dialog.get(), c.text);
        tap(dialog->getReceiveButton());
        EXPECT_EQ(money(), 123456789 + c.reward);
        EXPECT_EQ(kx::get<data::DailyRewardClaims>(), c.claims + 1);
        EXPECT_EQ(topDialog<DailyRewardDialog>(), nullptr);
    }
}

TEST_F(DailyRewardDialogTest, QuickTapsOnReceivePayOnce) {
    // The gap is in frames. Both are so short that the second tap may still find the button, so
    // the payment rests on the claim being taken once: 1000 + 60000, not 121000.
    for (const int framesApart : {0, 1}) {
        SCOPED_TRACE(framesApart);
        played.clear();
        claimed(1, Day);
        kx::set<data::Money>(1000, UserSeat);
        stage::RefPtr<DailyRewardDialog> dialog = tryShow();
        ASSERT_NE(dialog.get(), nullptr);
        tapTwice(dialog->getReceiveButton(), framesApart);
        EXPECT_EQ(topDialog<DailyRewardDialog>(), nullptr);
        EXPECT_EQ(money(), 1000 + 60000);
        EXPECT_EQ(kx::get<data::DailyRewardClaims>(), 2);
        EXPECT_TRUE(dialog->isClaimed());
        EXPECT_FALSE(dialog->getReceiveButton()->isEnabled());
        EXPECT_THAT(played, ElementsAre(SoundEffect::ButtonClick));
    }
}

TEST_F(DailyRewardDialogTest, ARewardNearTheLimitOfTheBalanceHoldsThere) {
    claimed(1, Day);
    // Just 5 below the largest long long, so adding the 60000 would overflow; the sum must stop at
    // the limit.
    kx::set<data::Money>(std::numeric_limits<long long>::max() - 5, UserSeat);
    stage::RefPtr<DailyRewardDialog> dialog = tryShow();
    ASSERT_NE(dialog.get(), nullptr);
    tap(dialog->getReceiveButton());
    EXPECT_EQ(money(), std::numeric_limits<long long>::max());
}

// A claim made with the clock set forward, then the clock set back: claimed now, a day to wait.
TEST_F(DailyRewardDialogTest, ALastClaimInTheFutureCountsAsAClaimMadeNow) {
    // The last claim lies a day ahead. Taken as it stands it would mean a wait of 48 hours;
    // counted as made now it means 24, and the stored time is moved back to now.
    claimed(3, -Day);
    EXPECT_EQ(tryShow().get(), nullptr);
    stage::RefPtr<DailyRewardDialog> dialog = openDirectly();
    expectWaiting(dialog.get(), "24:00:00");
    EXPECT_EQ(kx::get<data::DailyRewardLastClaim>(), now);
}

TEST_F(DailyRewardDialogTest, ClosingWithoutClaimingKeepsEverythingButTheFirstTimeReset) {
    for (const bool byBackKey : {true, false}) {
        SCOPED_TRACE(byBackKey);
        played.clear();
        kx::set<data::DailyRewardFirstClaim>(true);
        kx::set<data::DailyRewardClaims>(4);
        // A claim 5 seconds ago would otherwise mean waiting, but the first-time flag overrides it
        // and the dialog still opens.
        kx::set<data::DailyRewardLastClaim>(now - 5);
        kx::set<data::Money>(500, UserSeat);
        stage::RefPtr<DailyRewardDialog> dialog = tryShow();
        ASSERT_NE(dialog.get(), nullptr);
        if (byBackKey) {
            kit.pressBack();
            kit.step(3);
        } else {
            tap(dialog->getChildByName("close"));
        }
        EXPECT_EQ(topDialog<DailyRewardDialog>(), nullptr);
        EXPECT_THAT(played, ElementsAre(SoundEffect::ButtonClick));
        EXPECT_EQ(money(), 500);
        EXPECT_FALSE(kx::get<data::DailyRewardFirstClaim>());
        // The count drops from 4 to 0 without a claim, which is why the next offer is the first
        // reward of 50K; the last-claim time stays as it was.
        EXPECT_EQ(kx::get<data::DailyRewardClaims>(), 0);
        EXPECT_EQ(kx::get<data::DailyRewardLastClaim>(), now - 5);
        // Never claimed: offered again next time, whatever the stored last-claim time.
        dialog = tryShow();
        ASSERT_NE(dialog.get(), nullptr);
        expectClaimable(dialog.get(), "50K chip");
        dialog->hide();
        kit.step(3);
    }
}

TEST_F(DailyRewardDialogTest, TheRewardAndTheCountdownReadInTheCurrentLanguage) {
    EXPECT_EQ(DailyRewardDialog::rewardText(60000), "60K chip");
    // 3725 seconds are 1 * 3600 + 2 * 60 + 5.
    EXPECT_EQ(DailyRewardDialog::countdownText(3725), "Quà tiếp theo sau\n01:02:05");
    LanguageSwitcher::getInstance()->changeLanguage(Language::English);
    EXPECT_EQ(DailyRewardDialog::rewardText(60000), "60K chips");
    EXPECT_EQ(DailyRewardDialog::rewardText(100000), "100K chips");
    EXPECT_EQ(DailyRewardDialog::countdownText(3725), "Next reward in\n01:02:05");
    // The switcher is shared by the whole process, and other tests here expect Vietnamese texts.
    LanguageSwitcher::getInstance()->changeLanguage(Language::Vietnamese);
}

} // namespace
} // namespace dravlon
