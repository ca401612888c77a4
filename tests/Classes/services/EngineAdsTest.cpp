#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/services/AdsBuilder.h"
#include "Classes/services/ServiceSettings.h"
#include "platform/plugin/AdsAdmob.h"
#include "platform/plugin/PluginManager.h"
#include "platform/stage/testkit/StageTestKit.h"
#include "plugins/QuillfenPluginManager.h"

namespace dravlon {
namespace {

using stage::plugin::AdsAdmob;
using stage::plugin::AdsAdmobSettings;

// The ads service as the start-up builds it, on the engine's frame loop.
class EngineAdsTest : public ::testing::Test {
protected:
    void TearDown() override {
        ads_.reset();
        quillfen::plugin::QuillfenPluginManager::end();
    }

    void start(AdsAdmobSettings::Fill fill) {
        AdsAdmobSettings settings;
        settings.fill = fill;
        settings.loadDelay = {};
        settings.showDuration = {};
        quillfen::plugin::QuillfenPluginManager::getInstance();
        stage::plugin::PluginManager::getInstance()->registerPlugin("AdsAdmob", [this, settings] {
            auto plugin = std::make_shared<AdsAdmob>(settings);
            admob_ = plugin.get();
            return plugin;
        });
        ads_ = AdsBuilder(AdsBuilder::Type::Google)
                   .setInterstitialAdId(ServiceSettings::interstitialAdIds)
                   .setRewardedVideoId(ServiceSettings::rewardedVideoAdIds)
                   .build();
        admob_->waitUntilIdle();
        kit_.step();
    }

    stage::StageTestKit kit_; // a 960 x 640 pixel frame showing 480 x 320 points
    AdsAdmob* admob_ = nullptr;
    std::unique_ptr<AdsInterface> ads_;
};

TEST_F(EngineAdsTest, TheClosingResultRunsTheCallbackInTheNextFrame) {
    start(AdsAdmobSettings::Fill::Filled);
    int calls = 0;
    std::thread::id calledOn;
    ASSERT_TRUE(ads_->hasInterstitialAd());
    ads_->showInterstitialAd([&] {
        ++calls;
        calledOn = std::this_thread::get_id();
    });
    admob_->waitUntilIdle();
    EXPECT_EQ(calls, 0);
    kit_.step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(calledOn, std::this_thread::get_id());
    kit_.step(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(EngineAdsTest, AVideoThatNeverClosesFailsOnTheEnginesTimer) {
    start(AdsAdmobSettings::Fill::ShowFailure);
    std::vector<bool> rewards;
    ads_->showRewardedVideo([&](bool rewarded) { rewards.push_back(rewarded); });
    admob_->waitUntilIdle();
    kit_.stepSeconds(ServiceSettings::adShowTimeoutSeconds - 1.0f);
    EXPECT_TRUE(rewards.empty());
    kit_.stepSeconds(2.0f);
    EXPECT_EQ(rewards, std::vector<bool>{false});
}

TEST(EngineAdsSizeTest, TheDesktopPluginMeasuresTheEnginesFrame) {
    stage::StageTestKit kit(stage::Size(1440.0f, 960.0f)); // 3 pixels per point
    std::unique_ptr<AdsInterface> ads = AdsBuilder(AdsBuilder::Type::Google).build();
    // The full width of 1440 pixels, and the 50 dp smart banner of a 480 dp high screen at 2 pixels per dp.
    const stage::Size size = ads->getBannerAdSize();
    EXPECT_FLOAT_EQ(size.width, 480.0f);
    EXPECT_FLOAT_EQ(size.height, 100.0f / 3.0f);
    ads.reset();
    quillfen::plugin::QuillfenPluginManager::end();
}

} // namespace
} // namespace dravlon
