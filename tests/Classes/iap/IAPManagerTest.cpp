/*
 * Runs the process-wide IAPManager against the purchase kit's sandbox market and checks what
 * reaches the stored values, the analytics and the purchase callback. SetUp puts a map behind the
 * data handler callbacks, so a credited pack shows up there as a changed string, while a recording
 * analytics object collects the hits. The tests call initialize before they buy. A purchase or a
 * posted event takes effect only while the engine is stepped, so expectations follow a step, and
 * TearDown steps once more before it takes the services apart.
 */
#include "Classes/iap/IAPManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Classes/iap/GStoreAssets.h"
#include "Classes/iap/StoreEventListener.h"
#include "Classes/iap/StoreSettings.h"
#include "Classes/services/AnalyticsInterface.h"
#include "Classes/services/ServiceLocator.h"
#include "libraries/kx-library/KXDataHandler.h"
#include "platform/purchase/MarketItem.h"
#include "platform/purchase/PurchasableVirtualItem.h"
#include "platform/purchase/PurchaseKit.h"
#include "platform/purchase/StoreEvents.h"
#include "platform/purchase/VirtualCurrency.h"
#include "platform/stage/FileUtils.h"
#include "platform/stage/String.h"
#include "platform/stage/testkit/StageTestKit.h"
#include "tests/Classes/iap/OneEngineFixture.h"

namespace dravlon {
namespace {

using stage::purchase::PurchaseKit;
using stage::purchase::SandboxSettings;
using Events = stage::purchase::StoreEvents;

// These ids and the seat text form the keys of the fixture's map: {19, "___0"} holds the money and
// {28, ""} the ad-free flag.
constexpr unsigned MoneyId = 19;
constexpr unsigned AdFreeId = 28;
const std::string UserSeat = "___0";

class RecordingAnalytics : public AnalyticsInterface {
public:
    // The service locator takes ownership of this object, so the hits go to a vector of the
    // fixture, which the tests can still read. That vector must outlive the registration; TearDown
    // deregisters before it is destroyed.
    explicit RecordingAnalytics(std::vector<std::string>& hits) : hits_(hits) {}
    void trackScreen(const std::string&) const override {}
    void trackEvent(const std::string& category, const std::string& action, const std::string& label,
                    float value) const override {
        // std::to_string writes a float with six decimals, so a value of 1 is recorded as
        // 1.000000.
        hits_.push_back("event " + category + "/" + action + "/" + label + "/" + std::to_string(value));
    }
    void trackEcommerce(const std::string& first, const std::string& second, const std::string& third, float value,
                        bool flag) const override {
        // An empty argument still gets its slash, which is why an ecommerce hit without a second
        // text reads product//Consumable/0.000000/true.
        hits_.push_back("ecommerce " + first + "/" + second + "/" + third + "/" + std::to_string(value) + "/" +
                        (flag ? "true" : "false"));
    }
    void trackGameStart(const std::string&, const std::string&) const override {}
    void trackGameEnd(const std::string&, const std::string&, int) const override {}

private:
    std::vector<std::string>& hits_;
};

class IAPManagerTest : public testing::OneEngineFixture {
protected:
    void SetUp() override {
        // The name depends only on the process id, so every test of one run uses the same folder.
        // It is emptied here as well as in TearDown because a run that was cut short may have left
        // files behind.
        folder_ = std::filesystem::temp_directory_path() / ("iap-manager-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        stage::FileUtils::getInstance()->setWritablePath(folder_.string() + "/");
        data_.setCallback(kx::DataHandler::SetCallback(
            [this](unsigned id, const std::string& key, const std::string& value) { stored_[{id, key}] = value; }));
        // Returning false for an absent key keeps "nothing stored" apart from a stored empty text,
        // and out is then left untouched.
        data_.setCallback(kx::DataHandler::GetCallback([this](unsigned id, const std::string& key, std::string& out) {
            const auto found = stored_.find({id, key});
            if (found == stored_.end()) return false;
            out = found->second;
            return true;
        }));
        // The start values the tests measure against: 50000 chips and ad-free off.
        stored_[{MoneyId, UserSeat}] = "50000";
        stored_[{AdFreeId, ""}] = "0";
        ServiceLocator::registerAnalytics(std::make_unique<RecordingAnalytics>(hits_));
        // A listener of the fixture's own, beside the manager. It keeps the extra entries with the
        // item id so that a test can post the same purchase again.
        listener_.setMarketPurchaseCallback(
            [this](const std::string& itemId, const std::string&, const std::unordered_map<std::string, std::string>& extra) {
                purchases_.emplace_back(itemId, std::map<std::string, std::string>(extra.begin(), extra.end()));
            });
        // Drops whatever the set-up logged, so that log checks see only lines written by the test
        // itself.
        stage_->clearLog();
    }
    void TearDown() override {
        // The engine is shared by the whole suite, so events still queued would run in the next
        // test. They are delivered here while the analytics and the kit still exist.
        stage_->step(2);
        ServiceLocator::deregisterAnalytics();
        PurchaseKit::destroyInstance();
        std::filesystem::remove_all(folder_);
    }

    static IAPManager& manager() { return *IAPManager::getInstance(); }
    // Copies the current settings and changes the outcome alone, leaving the other sandbox
    // settings as they were. Call it before buy, since it steers the purchases that follow.
    void setOutcome(SandboxSettings::Outcome outcome) {
        SandboxSettings settings = PurchaseKit::getInstance()->getMarket().getSettings();
        settings.outcome = outcome;
        PurchaseKit::getInstance()->getMarket().setSettings(settings);
    }
    // The market answers over later frames, so a second of engine time passes before the caller
    // looks at the results.
    void buy(const std::string& itemId) {
        manager().buyItem(itemId);
        stage_->stepSeconds(1.0f);
    }
    // at() throws when the entry is missing, so a lost value fails the test instead of reading as
    // zero.
    long long money() const { return std::stoll(stored_.at({MoneyId, UserSeat})); }
    const std::string& adFree() const { return stored_.at({AdFreeId, ""}); }

    std::filesystem::path folder_;
    std::map<std::pair<unsigned, std::string>, std::string> stored_;
    std::vector<std::string> hits_;
    std::vector<std::pair<std::string, std::map<std::string, std::string>>> purchases_;
    // The handler and the listener are declared after the containers their callbacks write to, and
    // so are destroyed before them.
    kx::DataHandler data_{0};
    store::StoreEventListener listener_;
};

TEST_F(IAPManagerTest, InitializeHandsTheKitTheChipCatalogue) {
    std::string error;
    EXPECT_EQ(manager().getPackAmount("chip_pack_1_id", &error), -1) << "before initialize";
    EXPECT_FALSE(error.empty());

    manager().initialize();
    const auto& info = PurchaseKit::getInstance()->getStoreInfo();
    // The cast yields null both for an unknown id and for an item of another type, so the
    // assertion below covers both.
    auto* chip = dynamic_cast<stage::purchase::VirtualCurrency*>(info.getItemByItemId("chip_id", nullptr));
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(chip->getName(), "Chip");
    const std::vector<std::pair<std::string, std::string>> products = {
        {"chip_pack_1_id", StoreSettings::chipPack1ProductId},
        {"chip_pack_2_id", StoreSettings::chipPack2ProductId},
        {"chip_pack_3_id", StoreSettings::chipPack3ProductId}};
    for (const auto& [itemId, productId] : products) {
        EXPECT_TRUE(manager().isPurchasedWithMarket(itemId));
        EXPECT_EQ(info.getPurchasableItem(itemId, nullptr)->getMarketItem()->getProductId(), productId);
    }
    EXPECT_FALSE(manager().isPurchasedWithMarket("chip_id"));

    // The two negative results differ: -2 is for chip_id, which the store knows but which is no
    // pack, and -1 is for an id it does not know.
    const std::vector<std::pair<std::string, int>> amounts = {
        {"chip_pack_1_id", 100000}, {"chip_pack_2_id", 550000}, {"chip_pack_3_id", 2000000}, {"chip_id", -2}};
    for (const auto& [itemId, amount] : amounts) EXPECT_EQ(manager().getPackAmount(itemId), amount) << itemId;
    // The string still holds the message from the query before initialize; without clearing it,
    // the search below could read old text.
    error.clear();
    EXPECT_EQ(manager().getPackAmount("gold_id", &error), -1);
    EXPECT_NE(error.find("gold_id"), std::string::npos);
    EXPECT_FALSE(stage_->logContains(StoreSettings::storageSecret));
}

TEST_F(IAPManagerTest, PricesAreEmptyUntilTheMarketItemsWereRefreshed) {
    manager().initialize();
    EXPECT_EQ(manager().getMarketPriceAndCurrency("chip_pack_2_id"), "");
    manager().refreshMarketItems();
    stage_->stepSeconds(1.0f);
    EXPECT_EQ(manager().getMarketPriceAndCurrency("chip_pack_2_id"), "0.99 USD");
    // The currency itself is not sold through the market, so it has no price even after the
    // refresh.
    EXPECT_EQ(manager().getMarketPriceAndCurrency("chip_id"), "");
}

TEST_F(IAPManagerTest, EachPackRaisesTheChipsByItsAmountOnceAndSetsAdFree) {
    manager().initialize();
    // The running total goes from 50000 to 150000, 700000 and 2700000, so a pack credited twice or
    // not at all shows in its own turn.
    long long expected = 50000;
    for (const auto& [itemId, amount] :
         std::vector<std::pair<std::string, int>>{{"chip_pack_1_id", 100000}, {"chip_pack_2_id", 550000},
                                                  {"chip_pack_3_id", 2000000}}) {
        SCOPED_TRACE(itemId);
        hits_.clear();
        buy(itemId);
        expected += amount;
        EXPECT_EQ(money(), expected);
        EXPECT_EQ(adFree(), "1");
        // Comparing the whole list fixes the order and the number of hits: one event, then one
        // ecommerce hit for the product id.
        EXPECT_EQ(hits_, (std::vector<std::string>{
                             "event In-app purchase/Buy/" + itemId + "/1.000000",
                             "ecommerce " + PurchaseKit::getInstance()
                                                ->getStoreInfo()
                                                .getPurchasableItem(itemId, nullptr)
                                                ->getMarketItem()
                                                ->getProductId() +
                                 "//Consumable/0.000000/true"}));
    }
    EXPECT_TRUE(manager().isAdFree());

    ASSERT_EQ(purchases_.size(), 3u);
    // Both names refer into purchases_, which grows during the next step and may then move its
    // elements. Use them only before that step.
    const auto& [itemId, extra] = purchases_.back();
    Events::postMarketPurchase(
        PurchaseKit::getInstance()->getStoreInfo().getPurchasableItem(itemId, nullptr), "",
        std::map<std::string, std::string>(extra.begin(), extra.end()));
    stage_->step();
    EXPECT_EQ(money(), expected) << "a repeated event";

    manager().restoreTransactions();
    stage_->stepSeconds(1.0f);
    // Three purchases, one repeated event and three restored transactions make 7 callbacks, while
    // the money stays at the sum of the first three.
    EXPECT_EQ(purchases_.size(), 7u);
    EXPECT_EQ(money(), expected) << "restored transactions";
}

TEST_F(IAPManagerTest, CancelledFailedOrUnverifiedPurchasesCreditNothing) {
    manager().initialize();
    setOutcome(SandboxSettings::Outcome::Cancel);
    buy("chip_pack_1_id");
    setOutcome(SandboxSettings::Outcome::Fail);
    buy("chip_pack_2_id");
    setOutcome(SandboxSettings::Outcome::Unverified);
    buy("chip_pack_3_id");
    EXPECT_EQ(money(), 50000);
    EXPECT_EQ(adFree(), "0");
    // Three attempts leave exactly one error hit between them, and no Buy or ecommerce hit.
    EXPECT_EQ(hits_, std::vector<std::string>{"event In-app purchase/Error/6/1.000000"});
    EXPECT_TRUE(stage_->logContains("not verified"));
}

TEST_F(IAPManagerTest, AVerifiedPurchaseOfAnotherItemLeavesAdFreeAndStoreErrorsAreCounted) {
    manager().initialize();
    auto* other = stage::purchase::VirtualCurrency::create(stage::String::create(""), stage::String::create(""),
                                                           stage::String::create("card_style_2"));
    // Posted straight to the kit, without a market purchase. The event is verified, but its item
    // is not one of the chip packs, so neither value changes and no purchase is counted.
    Events::postMarketPurchase(other, "", {{Events::OrderId, "other-1"}, {Events::Verified, "true"}});
    // The code becomes the label of the analytics event: 3 gives Error/3.
    Events::postUnexpectedStoreError(3);
    stage_->step();
    EXPECT_EQ(adFree(), "0");
    EXPECT_EQ(money(), 50000);
    EXPECT_EQ(hits_, std::vector<std::string>{"event In-app purchase/Error/3/1.000000"});
}

} // namespace
} // namespace dravlon
