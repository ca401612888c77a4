/*
 * Runs PurchaseKit against its sandbox market and checks which events are dispatched, in which
 * order, and what the inventory holds afterwards. TestAssets describes a small shop: a coin
 * currency, a pack of 100 coins sold on the market and a hat that costs 30 coins. EventLog records
 * the events as they arrive. Market purchases advance only while the stage is stepped, so a test
 * calls the kit, steps past the sandbox delay and then looks at the log and the balances.
 */
#include "platform/purchase/PurchaseKit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/purchase/MarketItem.h"
#include "platform/purchase/PurchaseWithMarket.h"
#include "platform/purchase/PurchaseWithVirtualItem.h"
#include "platform/purchase/StoreAssets.h"
#include "platform/purchase/StoreEvents.h"
#include "platform/purchase/VirtualCurrency.h"
#include "platform/purchase/VirtualCurrencyPack.h"
#include "platform/purchase/VirtualItem.h"
#include "platform/purchase/LifetimeVG.h"
#include "platform/stage/Array.h"
#include "platform/stage/Dictionary.h"
#include "platform/stage/Director.h"
#include "platform/stage/Double.h"
#include "platform/stage/EventCustom.h"
#include "platform/stage/EventDispatcher.h"
#include "platform/stage/FileUtils.h"
#include "platform/stage/Integer.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/String.h"
#include "platform/stage/testkit/StageTestKit.h"

namespace stage::purchase {
namespace {

// The getters hand out raw pointers to arrays that the RefPtr members keep alive, so this object
// must exist for as long as the kit uses it.
class TestAssets : public StoreAssets {
 public:
  TestAssets() {
    currencies_->addObject(VirtualCurrency::create(String::create("Coin"), String::create(""), String::create("coin")));
    // The pack has two ids: coins_100 is the one buyItem takes, and product.coins_100 is the one
    // the sandbox prices are listed under. The price here is 0.0, so a 1.50 seen later must have
    // come from the sandbox.
    packs_->addObject(VirtualCurrencyPack::create(String::create(""), String::create(""), String::create("coins_100"),
                                                  Integer::create(100), String::create("coin"),
                                                  PurchaseWithMarket::create(String::create("product.coins_100"),
                                                                             Double::create(0.0))));
    // Paid for from the coin balance and not through the market.
    goods_->addObject(LifetimeVG::create(String::create("Hat"), String::create(""), String::create("hat"),
                                         PurchaseWithVirtualItem::create(String::create("coin"), Integer::create(30))));
  }
  int getVersion() override { return 1; }
  Array* getCurrencies() override { return currencies_.get(); }
  Array* getGoods() override { return goods_.get(); }
  Array* getCurrencyPacks() override { return packs_.get(); }
  Array* getCategories() override { return categories_.get(); }

 private:
  RefPtr<Array> currencies_ = Array::create();
  RefPtr<Array> goods_ = Array::create();
  RefPtr<Array> packs_ = Array::create();
  RefPtr<Array> categories_ = Array::create();
};

// Records the kit's events by name, with the extra information of market purchases.
struct EventLog {
  std::vector<std::string> names;
  // One entry per MarketPurchase event in order of arrival, so in the restore test index 0 is the
  // purchase and index 1 its repetition.
  std::vector<std::map<std::string, std::string>> marketPurchases;

  // The listeners capture this log, so it must stay in place while events can still be dispatched.
  void listen() {
    for (const char* name : {StoreEvents::MarketPurchaseStarted, StoreEvents::MarketPurchase,
                             StoreEvents::MarketPurchaseCanceled, StoreEvents::ItemPurchased,
                             StoreEvents::CurrencyBalanceChanged, StoreEvents::UnexpectedStoreError,
                             StoreEvents::MarketItemsRefreshed, StoreEvents::RestoreTransactionFinished}) {
      Director::getInstance()->getEventDispatcher()->addCustomEventListener(name, [this](EventCustom* event) {
        names.push_back(event->getEventName());
        // The other events are recorded by name alone. Only this one is relied on to carry a
        // Dictionary with the extra information, whose values are all read as String.
        if (event->getEventName() != StoreEvents::MarketPurchase) return;
        auto* details = static_cast<Dictionary*>(event->getUserData());
        auto* extra = static_cast<Dictionary*>(details->objectForKey(StoreEvents::ExtraInfo));
        std::map<std::string, std::string> texts;
        for (const auto& key : extra->allKeys())
          texts[key] = static_cast<String*>(extra->objectForKey(key))->getString();
        marketPurchases.push_back(texts);
      });
    }
  }
};

class PurchaseKitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("purchase-kit-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    // Set before the kit is initialised, so that the kit's files go to the test's own folder.
    FileUtils::getInstance()->setWritablePath(folder_.string() + "/");
    kit()->initialize("secret-of-the-tests!");
    auto* parameters = Dictionary::create();
    parameters->setObject(String::create("billing-key"), PurchaseKit::BillingKeyParameter);
    // A fatal failure in SetUp skips the test body, so no test runs on a store that did not start.
    ASSERT_TRUE(kit()->initializeStore(assets_, parameters, nullptr));
    SandboxSettings settings;
    // Longer than a single step, so a started purchase can be seen pending, and shorter than the
    // 0.3 and 0.5 seconds the tests wait for it to end.
    settings.delaySeconds = 0.2f;
    settings.prices["product.coins_100"] = 1.5;
    kit()->getMarket().setSettings(settings);
    // Comes last, so events dispatched during the set-up are not in the log.
    events_.listen();
  }
  void TearDown() override {
    // The kit is a singleton: destroying it gives the next test a new one, and it happens while
    // assets_ and the folder still exist.
    PurchaseKit::destroyInstance();
    std::filesystem::remove_all(folder_);
  }

  static PurchaseKit* kit() { return PurchaseKit::getInstance(); }
  // Changes a copy of the current settings, so the delay and the price from SetUp are kept.
  void setOutcome(SandboxSettings::Outcome outcome) {
    SandboxSettings settings = kit()->getMarket().getSettings();
    settings.outcome = outcome;
    kit()->getMarket().setSettings(settings);
  }
  int coins() { return kit()->getInventory().getBalance("coin", nullptr); }

  std::filesystem::path folder_;
  // Declared before stage_, so it is destroyed after it.
  EventLog events_;
  StageTestKit stage_;
  TestAssets assets_;
};

TEST_F(PurchaseKitTest, MarketPurchaseCompletesAfterTheDelayWithAVerifiedReceipt) {
  ASSERT_TRUE(kit()->buyItem("coins_100", "payload", nullptr));
  EXPECT_TRUE(events_.names.empty()) << "nothing is dispatched inside buyItem";
  // One step is enough for the started event, but the 0.2 seconds are not over yet.
  stage_.step();
  EXPECT_EQ(events_.names, std::vector<std::string>{StoreEvents::MarketPurchaseStarted});
  stage_.stepSeconds(0.3f);
  // The coins are added before MarketPurchase is dispatched, so a listener of that event already
  // sees the new balance.
  EXPECT_EQ(events_.names, (std::vector<std::string>{StoreEvents::MarketPurchaseStarted,
                                                      StoreEvents::CurrencyBalanceChanged, StoreEvents::ItemPurchased,
                                                      StoreEvents::MarketPurchase}));
  ASSERT_EQ(events_.marketPurchases.size(), 1u);
  EXPECT_EQ(events_.marketPurchases[0][StoreEvents::Verified], "true");
  EXPECT_EQ(events_.marketPurchases[0][StoreEvents::Restored], "false");
  EXPECT_FALSE(events_.marketPurchases[0][StoreEvents::OrderId].empty());
  EXPECT_EQ(coins(), 100);
}

TEST_F(PurchaseKitTest, RestoreRepeatsTheTransactionWithoutGivingAgain) {
  kit()->buyItem("coins_100", "", nullptr);
  stage_.stepSeconds(0.5f);
  // The restored transaction carries the order id of the first purchase, so the balance stays at
  // 100 instead of rising to 200.
  kit()->restoreTransactions();
  stage_.stepSeconds(0.5f);
  ASSERT_EQ(events_.marketPurchases.size(), 2u);
  EXPECT_EQ(events_.marketPurchases[1][StoreEvents::Restored], "true");
  EXPECT_EQ(events_.marketPurchases[1][StoreEvents::OrderId], events_.marketPurchases[0][StoreEvents::OrderId]);
  EXPECT_EQ(coins(), 100);
  // The finished event closes the restore, after the repeated transactions.
  EXPECT_EQ(events_.names.back(), StoreEvents::RestoreTransactionFinished);
}

TEST_F(PurchaseKitTest, CancelledFailedAndUnverifiedPurchasesGiveNothing) {
  setOutcome(SandboxSettings::Outcome::Cancel);
  kit()->buyItem("coins_100", "", nullptr);
  // Each wait is longer than the delay, so a purchase has ended before the next outcome is set.
  stage_.stepSeconds(0.5f);
  setOutcome(SandboxSettings::Outcome::Fail);
  kit()->buyItem("coins_100", "", nullptr);
  stage_.stepSeconds(0.5f);
  // An unverified purchase still ends in MarketPurchase, but without a balance or item event. A
  // listener therefore has to read Verified and cannot take the event itself as proof of payment.
  setOutcome(SandboxSettings::Outcome::Unverified);
  kit()->buyItem("coins_100", "", nullptr);
  stage_.stepSeconds(0.5f);
  EXPECT_EQ(events_.names,
            (std::vector<std::string>{StoreEvents::MarketPurchaseStarted, StoreEvents::MarketPurchaseCanceled,
                                      StoreEvents::MarketPurchaseStarted, StoreEvents::UnexpectedStoreError,
                                      StoreEvents::MarketPurchaseStarted, StoreEvents::MarketPurchase}));
  ASSERT_EQ(events_.marketPurchases.size(), 1u);
  EXPECT_EQ(events_.marketPurchases[0][StoreEvents::Verified], "false");
  EXPECT_EQ(coins(), 0);
}

TEST_F(PurchaseKitTest, RefreshFillsThePriceTexts) {
  // Fetched before the refresh, so the test also shows that the existing item is updated in place
  // and a pointer to it sees the new price.
  auto* market = kit()->getStoreInfo().getPurchasableItem("coins_100", nullptr)->getMarketItem();
  EXPECT_EQ(market->getMarketPriceAndCurrency(), "");
  kit()->refreshMarketItems();
  stage_.stepSeconds(0.5f);
  EXPECT_EQ(market->getMarketPriceAndCurrency(), "1.50 USD");
  // Micros are millionths of the currency unit: 1.5 x 1,000,000 = 1,500,000.
  EXPECT_EQ(market->getMarketPriceMicros(), 1500000);
}

TEST_F(PurchaseKitTest, VirtualItemPurchaseNeedsTheBalance) {
  Error error;
  // The balance is 0 and the hat costs 30, so the purchase is refused with a reason.
  EXPECT_FALSE(kit()->buyItem("hat", "", &error));
  EXPECT_EQ(error.getCode(), Error::InsufficientFunds);
  // Giving one pack adds its 100 coins without the market. The hat then takes 30, which leaves 70.
  kit()->getInventory().give("coins_100", 1, nullptr);
  // No step follows, because a purchase paid in coins is complete when buyItem returns.
  EXPECT_TRUE(kit()->buyItem("hat", "", nullptr));
  EXPECT_EQ(coins(), 70);
  EXPECT_EQ(kit()->getInventory().getBalance("hat", nullptr), 1);
  kit()->getInventory().give("hat", 3, nullptr);
  EXPECT_EQ(kit()->getInventory().getBalance("hat", nullptr), 1) << "a lifetime good is owned at most once";
}

TEST_F(PurchaseKitTest, UnknownItemsAndSecondClaimsAreRefused) {
  Error error;
  EXPECT_FALSE(kit()->buyItem("nothing", "", &error));
  EXPECT_EQ(error.getCode(), Error::ItemNotFound);
  // The currency exists but has no way to be bought, which is a different error from an unknown
  // id.
  EXPECT_FALSE(kit()->buyItem("coin", "", &error));
  EXPECT_EQ(error.getCode(), Error::NotPurchasable);
  // Asking does not claim: the order can still be claimed on the next line, and only once.
  EXPECT_FALSE(kit()->getInventory().isOrderClaimed("order-1"));
  EXPECT_TRUE(kit()->getInventory().claimOrder("order-1"));
  EXPECT_TRUE(kit()->getInventory().isOrderClaimed("order-1"));
  EXPECT_FALSE(kit()->getInventory().claimOrder("order-1"));
  // An empty order id is refused even the first time, as it could not tell one order from another.
  EXPECT_FALSE(kit()->getInventory().claimOrder(""));
}

}  // namespace
}  // namespace stage::purchase
