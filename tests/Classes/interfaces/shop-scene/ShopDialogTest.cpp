/*
 * Drives the chip shop from opening to closing: the layout of its list, buying packs from the
 * sandbox market, and free chips paid for watching ads. Rows are found by their height in the
 * list, pressed by a simulated tap or by calling their handler, and the outcome is read from the
 * stored money, the dialog on top and the recorded events. The market answers after a set delay,
 * while ads answer only when the test calls the kept callback. Tests that run several cases open
 * and hide a shop in each pass, so every pass starts with its own dialog.
 */
#include "Classes/interfaces/shop-scene/ShopDialog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "Classes/common/WaitingDialog.h"
#include "Classes/iap/StoreEventListener.h"
#include "Classes/interfaces/shop-scene/ChipItem.h"
#include "Classes/interfaces/shop-scene/FreeChipItem.h"
#include "Classes/interfaces/shop-scene/PendingIndicator.h"
#include "Classes/interfaces/shop-scene/ShopHelpers.h"
#include "libraries/kx-library/KXButtonEx.h"
#include "platform/purchase/SandboxSettings.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/gl/Sprite.h"
#include "platform/stage/ui/Button.h"
#include "platform/stage/ui/ScrollView.h"
#include "platform/stage/ui/Text.h"
#include "tests/Classes/interfaces/shop-scene/ShopFixture.h"

namespace dravlon {
namespace {

using kx::dialog::Dialog;
using stage::purchase::SandboxSettings;
using ::testing::ElementsAre;

class ShopDialogTest : public ShopFixture {
protected:
    stage::RefPtr<ShopDialog> open() {
        ShopDialog* shop = ShopDialog::openNode();
        EXPECT_NE(shop, nullptr);
        shop->show(Dialog::TopLevel);
        kit().step(2);
        return shop;
    }

    // The rows in the list, top first.
    static std::vector<stage::Node*> rows(const ShopDialog* shop) {
        // Works on a copy of the child list, so sorting leaves the dialog's own order alone. Y
        // grows upwards, hence the largest comes first.
        std::vector<stage::Node*> found(shop->getItemContainer()->getInnerContainer()->getChildren());
        std::sort(found.begin(), found.end(),
                  [](const stage::Node* a, const stage::Node* b) { return a->getPositionY() > b->getPositionY(); });
        return found;
    }
    // Skips the free chip row at the top: index 1 gives rows(shop)[2], the pack chip_pack_2_id.
    // The result is null when that row is not a ChipItem.
    static ChipItem* pack(const ShopDialog* shop, unsigned index) { return dynamic_cast<ChipItem*>(rows(shop)[index + 1]); }

    // Changes the outcome and the delay and keeps the other settings. The default of 0.5 s lies
    // between the 0.2 s that press() lets pass and the further second the tests then wait, so a
    // purchase can be seen both pending and ended.
    void setMarket(SandboxSettings::Outcome outcome, float delaySeconds = 0.5f) {
        SandboxSettings settings = market().getSettings();
        settings.outcome = outcome;
        settings.delaySeconds = delaySeconds;
        market().setSettings(settings);
    }
    // Only lets time pass; unlike the helper of the same name in the card style tests, it asks for
    // no refresh.
    void pricesArrive() {
        kit().stepSeconds(1.0f);
        kit().step(2);
    }
    // Calls the handler directly, without a touch, and returns while a purchase with the default
    // delay is still pending.
    void press(ChipItem* row) {
        row->onActionButtonPressed();
        kit().stepSeconds(0.2f);
    }

    static unsigned sparkles(const stage::Node* icon) {
        unsigned count = 0;
        for (const stage::Node* child : icon->getChildren()) {
            // The comparison adds 1 or 0; only direct children of the icon are looked at.
            count += child->getName() == ShopHelpers::SparkleName;
        }
        return count;
    }
    // Sees the waiting dialog only when it is the top one; one covered by a message does not
    // count.
    static bool waiting() { return topDialog<WaitingDialog>() != nullptr; }
};

TEST_F(ShopDialogTest, FourRowsOfAHundredFillFourHundredFortyTopFirst) {
    stage::RefPtr<ShopDialog> shop = open();
    // Holds a reference to each row, so the raw pointers in given stay valid after the empty
    // update takes the rows out of the list.
    std::vector<stage::RefPtr<stage::Node>> made;
    std::vector<stage::Node*> given;
    for (int i = 0; i < 4; ++i) {
        stage::Node* row = stage::Node::create();
        row->setContentSize({300, 100});
        made.emplace_back(row);
        given.push_back(row);
    }
    shop->updateItemList(given);
    stage::ui::ScrollView* list = shop->getItemContainer();
    // Each row of 100 takes 110, so four need 440. The expected heights step down by the same 110:
    // 380, 270, 160 and 50.
    EXPECT_EQ(list->getInnerContainerSize().height, 440);
    const float x = list->getContentSize().width / 2;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(given[static_cast<std::size_t>(i)]->getPosition(), stage::Vec2(x, 380.0f - 110.0f * static_cast<float>(i)));
    }
    EXPECT_TRUE(list->isBounceEnabled());
    EXPECT_EQ(list->getDirection(), stage::ui::ScrollView::Direction::Vertical);
    EXPECT_EQ(list->getScrollBarPositionFromCorner(), stage::Vec2(5, 10));

    shop->updateItemList({});
    EXPECT_TRUE(list->getInnerContainer()->getChildren().empty());
}

TEST_F(ShopDialogTest, TheListHoldsTheFreeChipsAndThenThePacksAndTheRefreshedPricesEnableThem) {
    stage::RefPtr<ShopDialog> shop = open();
    EXPECT_THAT(screens, ElementsAre("Shop dialog"));
    EXPECT_EQ(shop->getRewardedMoney()->getString(), "2000");
    const std::vector<stage::Node*> list = rows(shop.get());
    ASSERT_EQ(list.size(), 4u);
    auto* free = dynamic_cast<FreeChipItem*>(list[0]);
    ASSERT_NE(free, nullptr);
    EXPECT_EQ(free->getRewardedMoney()->getString(), "2000");
    EXPECT_EQ(sparkles(free->getChipIcon()), 1u);
    const char* ids[] = {"chip_pack_1_id", "chip_pack_2_id", "chip_pack_3_id"};
    const char* amounts[] = {"100000", "550000", "2000000"};
    for (unsigned i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ChipItem* row = pack(shop.get(), i);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getItemId(), ids[i]);
        EXPECT_EQ(row->getChipLabel()->getString(), amounts[i]);
        EXPECT_FALSE(row->getActionButton()->isEnabled()) << "no price yet";
        EXPECT_EQ(row->getActionButton()->getTitleText(), "");
    }

    pricesArrive();
    for (unsigned i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ChipItem* row = pack(shop.get(), i);
        EXPECT_TRUE(row->getActionButton()->isEnabled());
        EXPECT_EQ(row->getActionButton()->getTitleText(), "0.99 USD");
        EXPECT_EQ(sparkles(row->getChipIcon()), 1u) << "one sparkle however often the row is refreshed";
        row->refreshItem();
        EXPECT_EQ(sparkles(row->getChipIcon()), 1u);
    }
    EXPECT_EQ(assertionLines(), 0u);
}

TEST_F(ShopDialogTest, APackTheManagerCannotNameShowsNoAmountAndCannotBeBought) {
    // Prices come first, so that a missing price cannot be the reason the buttons are disabled.
    pricesArrive();
    for (const char* itemId : {"gold_id", "chip_id"}) {
        SCOPED_TRACE(itemId);
        stage::RefPtr<ChipItem> row = ChipItem::createNode(itemId);
        ASSERT_NE(row.get(), nullptr);
        EXPECT_EQ(row->getChipLabel()->getString(), "");
        EXPECT_FALSE(row->getActionButton()->isEnabled());
    }
}

TEST_F(ShopDialogTest, ABoughtPackAddsItsChipsOnceAndSaysSo) {
    stage::RefPtr<ShopDialog> shop = open();
    pricesArrive();
    ChipItem* row = pack(shop.get(), 1);
    // Goes through a real touch on the button, which the price has to have enabled first.
    tap(row->getActionButton());
    kit().stepSeconds(0.2f);
    EXPECT_TRUE(waiting()) << "while the market works";
    kit().stepSeconds(1.0f);
    kit().step(2);
    EXPECT_FALSE(row->getIndicator().isShown());
    // The second pack holds 550000, so 50000 becomes 600000.
    EXPECT_EQ(money(), StartingChips + 550000);
    EXPECT_EQ(topMessage(), "received_money_with_amount");
    EXPECT_NE(topMessageText().find("550000"), std::string::npos);
    closeMessage();
    EXPECT_EQ(topDialog<ShopDialog>(), shop.get());
    // Leaves time for a late second payment to show up before the money is read again.
    kit().stepSeconds(2.0f);
    EXPECT_EQ(money(), StartingChips + 550000) << "paid once";
}

TEST_F(ShopDialogTest, ACancelledFailedOrUnverifiedPurchaseSaysSoAndClearsTheIndicator) {
    for (const auto outcome : {SandboxSettings::Outcome::Cancel, SandboxSettings::Outcome::Fail,
                               SandboxSettings::Outcome::Unverified}) {
        SCOPED_TRACE(static_cast<int>(outcome));
        stage::RefPtr<ShopDialog> shop = open();
        pricesArrive();
        // Set after the prices are in, so it governs the purchase of this pass. The setting stays
        // until the next pass replaces it.
        setMarket(outcome);
        press(pack(shop.get(), 0));
        EXPECT_TRUE(waiting());
        kit().stepSeconds(1.0f);
        kit().step(2);
        EXPECT_EQ(topMessage(), "iap_failed_content");
        // Needs no balance taken per pass, because none of the three outcomes pays.
        EXPECT_EQ(money(), StartingChips);
        closeMessage();
        EXPECT_EQ(topDialog<ShopDialog>(), shop.get()) << "no indicator left behind";
        shop->hide();
        kit().step(2);
    }
}

TEST_F(ShopDialogTest, TwoPressesWithinATenthOfASecondBuyOnce) {
    stage::RefPtr<ShopDialog> shop = open();
    pricesArrive();
    unsigned started = 0;
    store::StoreEventListener listener;
    // Counts purchases the market really starts, not presses. The callback refers to started,
    // which is declared before the listener and therefore outlives it.
    listener.setMarketPurchaseStartedCallback([&started](const std::string&) { ++started; });
    ChipItem* row = pack(shop.get(), 2);
    row->onActionButtonPressed();
    kit().stepSeconds(0.05f);
    row->onActionButtonPressed();
    // The count is read only after this wait, so a start that comes a little after the press is
    // included.
    kit().stepSeconds(0.2f);
    EXPECT_EQ(started, 1u);
    row->onActionButtonPressed();  // under the indicator: nothing more
    kit().stepSeconds(1.5f);
    EXPECT_EQ(started, 1u);
    EXPECT_EQ(money(), StartingChips + 2000000);
}

TEST_F(ShopDialogTest, APurchaseThatNeverEndsReleasesTheScreen) {
    for (const bool byBackKey : {true, false}) {
        SCOPED_TRACE(byBackKey);
        stage::RefPtr<ShopDialog> shop = open();
        pricesArrive();
        // A delay of 100000 s is far beyond the time stepped here, so the market's answer cannot
        // be what removes the indicator.
        setMarket(SandboxSettings::Outcome::Complete, 100000);
        ChipItem* row = pack(shop.get(), 0);
        press(row);
        ASSERT_TRUE(waiting());
        if (byBackKey) {
            kit().pressBack();
            kit().step(3);
        } else {
            // One second past the waiting dialog's own limit, with no key pressed, so the dialog
            // has to give up by itself.
            kit().stepSeconds(WaitingDialog::TimeCap + 1);
        }
        EXPECT_FALSE(row->getIndicator().isShown());
        EXPECT_EQ(topDialog<ShopDialog>(), shop.get()) << "the back key took the indicator only";
        shop->hide();
        kit().step(2);
    }
}

TEST_F(ShopDialogTest, FreeChipsPayOncePerAdFromTheButtonAndTheRow) {
    struct Case {
        bool video, interstitial, rewarded;
        long long paid;
        const char* message;
    };
    // The rewarded flag is passed to a video's callback only; an interstitial has no such result
    // and pays once it ends. A video left early pays nothing and shows no message, while having no
    // ad at all shows one.
    const Case cases[] = {
        {true, true, true, 2000, "received_money_with_amount"},
        {true, false, false, 0, ""},
        {false, true, true, 2000, "received_money_with_amount"},
        {false, false, false, 0, "info_dialog_no_ads"},
    };
    for (const bool fromButton : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(fromButton ? "button " : "row ") + std::to_string(c.video) +
                         std::to_string(c.interstitial) + std::to_string(c.rewarded));
            stage::RefPtr<ShopDialog> shop = open();
            auto* row = dynamic_cast<FreeChipItem*>(rows(shop.get())[0]);
            PendingIndicator& indicator = fromButton ? shop->getIndicator() : row->getIndicator();
            ads->videoReady = c.video;
            ads->interstitialReady = c.interstitial;
            // Ads kept from the pass before would spoil the count and be answered in place of the
            // new one.
            ads->videos.clear();
            ads->interstitials.clear();
            events.clear();
            // Money carries over between the eight passes, so each compares with its own start:
            // 50000 becomes 52000 after the first paid one.
            const long long before = money();
            const auto pressOnce = [&] {
                if (fromButton) {
                    tap(shop->getChipButton());
                } else {
                    tap(row->getActionButton());
                }
            };
            pressOnce();
            if (c.video || c.interstitial) {
                pressOnce();  // under the indicator: no second ad
            }
            EXPECT_EQ(ads->videos.size() + ads->interstitials.size(), (c.video || c.interstitial) ? 1u : 0u);
            EXPECT_EQ(indicator.isShown(), c.video || c.interstitial);
            // Answers the same ad twice, as the callback stays in the list. The balance must rise
            // by 2000, not 4000.
            for (int twice = 0; twice < 2; ++twice) {
                if (!ads->videos.empty()) {
                    ads->videos.front()(c.rewarded);
                } else if (!ads->interstitials.empty()) {
                    ads->interstitials.front()();
                }
            }
            kit().step(2);
            EXPECT_FALSE(indicator.isShown());
            EXPECT_EQ(money(), before + c.paid);
            EXPECT_EQ(topMessage(), c.message);
            // Closes every message left on top, so that the shop is uncovered before it is hidden.
            while (topDialog<InfoDialog>() != nullptr) {
                closeMessage();
            }
            // Only the dialog's own button reports an event, and just one even where it was tapped
            // twice.
            EXPECT_EQ(events, fromButton ? std::vector<std::string>(1, "Shop dialog/Free chip button//-1")
                                         : std::vector<std::string>());
            shop->hide();
            kit().step(2);
        }
    }
}

TEST_F(ShopDialogTest, AVideoEndingAfterTheShopClosedStillPays) {
    ads->videoReady = true;
    {
        // The block ends this reference before the video is answered, so the payment must not
        // depend on the dialog still being there.
        stage::RefPtr<ShopDialog> shop = open();
        shop->onFreeChipButtonPressed();
        kit().step(2);
        kit().pressBack();  // takes the indicator down
        kit().step(3);
        kit().pressBack();  // closes the shop
        kit().step(3);
        EXPECT_EQ(topDialog<ShopDialog>(), nullptr);
    }
    kit().step(2);
    ASSERT_EQ(ads->videos.size(), 1u);
    ads->videos.front()(true);
    kit().step(2);
    EXPECT_EQ(money(), StartingChips + 2000);
}

TEST_F(ShopDialogTest, TheBackKeyClicksAndCloses) {
    stage::RefPtr<ShopDialog> shop = open();
    // Drops the sounds of opening, so exactly one click must come from the back key.
    played.clear();
    kit().pressBack();
    kit().step(3);
    EXPECT_EQ(topDialog<ShopDialog>(), nullptr);
    EXPECT_THAT(played, ElementsAre(SoundEffect::ButtonClick));
}

} // namespace
} // namespace dravlon
