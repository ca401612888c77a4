#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Classes/components/Preferences.h"
#include "Classes/components/StoredData.h"
#include "Classes/iap/GStoreAssets.h"
#include "Classes/iap/IAPManager.h"
#include "Classes/services/AnalyticsInterface.h"
#include "Classes/services/ServiceLocator.h"
#include "platform/purchase/PurchasableVirtualItem.h"
#include "platform/purchase/PurchaseKit.h"
#include "platform/purchase/StoreEvents.h"
#include "platform/stage/FileUtils.h"
#include "platform/stage/testkit/StageTestKit.h"
#include "tests/Classes/iap/OneEngineFixture.h"

namespace dravlon {
namespace {

using stage::purchase::PurchaseKit;
using Events = stage::purchase::StoreEvents;

// Counts the ecommerce records sent.
class EcommerceCount : public AnalyticsInterface {
public:
    explicit EcommerceCount(int& count) : count_(count) {}
    void trackScreen(const std::string&) const override {}
    void trackEvent(const std::string&, const std::string&, const std::string&, float) const override {}
    void trackEcommerce(const std::string&, const std::string&, const std::string&, float, bool) const override {
        ++count_;
    }
    void trackGameStart(const std::string&, const std::string&) const override {}
    void trackGameEnd(const std::string&, const std::string&, int) const override {}

private:
    int& count_;
};

// Paid chips against the real save file, where a run can end between the purchase steps.
class ChipCreditTest : public testing::OneEngineFixture {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("chip-credit-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        stage::FileUtils::getInstance()->setWritablePath(folder_.string() + "/");
        ServiceLocator::registerAnalytics(std::make_unique<EcommerceCount>(ecommerce_));
        stage_->clearLog();
    }
    void TearDown() override {
        stage_->step(2);
        ServiceLocator::deregisterAnalytics();
        PurchaseKit::destroyInstance();
        Preferences::destroyInstance();
        std::filesystem::remove_all(folder_);
    }

    // A new run of the app over the same save file (the store's market stays as it was).
    static void startPreferences() {
        Preferences::destroyInstance();
        Preferences::getInstance()->initialize();
    }
    static IAPManager& manager() { return *IAPManager::getInstance(); }
    static long long money() { return kx::get<data::Money>(0u); }
    std::filesystem::path savePath() const { return folder_ / Preferences::FileName; }
    // A purchase whose chips cannot be stored: a folder stands in the save file's place meanwhile.
    void buyWhileTheSaveFileCannotBeWritten(const std::string& itemId) const {
        startPreferences();
        manager().initialize();
        std::filesystem::remove(savePath());
        std::filesystem::create_directories(savePath() / "in-the-way");
        manager().buyItem(itemId);
        stage_->stepSeconds(1.0f);
        std::filesystem::remove_all(savePath());
    }

    std::filesystem::path folder_;
    int ecommerce_ = 0;
};

TEST_F(ChipCreditTest, ChipsWhoseStoreFailedAreCreditedWhenTheStoreReportsTheOrderAgain) {
    buyWhileTheSaveFileCannotBeWritten(GStoreAssets::ChipPack1Id);
    EXPECT_TRUE(stage_->logContains("not stored"));

    startPreferences(); // the run ended before anything else was stored
    EXPECT_EQ(money(), Preferences::DefaultMoney);
    EXPECT_FALSE(kx::get<data::AdFree>());
    manager().restoreTransactions();
    stage_->stepSeconds(1.0f);
    EXPECT_EQ(money(), Preferences::DefaultMoney + 100000);
    EXPECT_TRUE(kx::get<data::AdFree>());

    manager().restoreTransactions();
    stage_->stepSeconds(1.0f);
    startPreferences();
    EXPECT_EQ(money(), Preferences::DefaultMoney + 100000) << "once";
}

TEST_F(ChipCreditTest, ChipsWhoseStoreFailedReachTheDiskBeforeTheOrderIsClaimedLaterInTheRun) {
    buyWhileTheSaveFileCannotBeWritten(GStoreAssets::ChipPack3Id);
    manager().restoreTransactions(); // the same run hears of the order again
    stage_->stepSeconds(1.0f);
    EXPECT_EQ(money(), Preferences::DefaultMoney + 2000000);

    startPreferences();
    EXPECT_EQ(money(), Preferences::DefaultMoney + 2000000) << "on the disk";
}

TEST_F(ChipCreditTest, AnOrderStoredWithItsChipsIsNotCreditedAgainButClaimed) {
    // The last run stored the credit of order-7 and ended before the store claimed it.
    std::ofstream(savePath()) << R"({"29":"[\"order-7\"]"})";
    startPreferences();
    manager().initialize();
    auto* pack = PurchaseKit::getInstance()->getStoreInfo().getPurchasableItem(GStoreAssets::ChipPack2Id, nullptr);
    ASSERT_NE(pack, nullptr);
    for (const char* order : {"order-7", "order-8", "order-8"}) {
        Events::postMarketPurchase(pack, "", {{Events::OrderId, order}, {Events::Verified, "true"}});
    }
    stage_->step();
    EXPECT_EQ(money(), Preferences::DefaultMoney + 550000) << "order-8 only, once";
    EXPECT_TRUE(PurchaseKit::getInstance()->getInventory().isOrderClaimed("order-7"));
    EXPECT_TRUE(PurchaseKit::getInstance()->getInventory().isOrderClaimed("order-8"));
    EXPECT_EQ(kx::get<data::CreditedOrders>(), R"(["order-7","order-8"])");
    EXPECT_EQ(ecommerce_, 2) << "one record per order";
}

} // namespace
} // namespace dravlon
