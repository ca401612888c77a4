/*
 * Runs the ads service on the engine's own frame loop and timers, with the desktop ad plug-in
 * behind it. The plug-in reports a result, the result is queued for the engine thread, and the
 * next step of the test kit runs it and so reaches the caller's callback. Tests therefore wait for
 * the plug-in first and step the kit second. The last tests leave the fixture aside to check the
 * engine's timers and the conversion between points, dp and pixels.
 */
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/services/AdsBuilder.h"
#include "Classes/services/AdsPlatform.h"
#include "Classes/services/ServiceSettings.h"
#include "platform/plugin/AdsAdmob.h"
#include "platform/plugin/PlatformHost.h"
#include "platform/plugin/PluginManager.h"
#include "platform/plugin/ProtocolPlatform.h"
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
        // The service goes first, while the plug-in manager that it works with still exists.
        ads_.reset();
        quillfen::plugin::QuillfenPluginManager::end();
    }

    // Registers a plug-in that treats its ads as the given fill says, then builds the service. The
    // zero delays let loads and shows end without real waiting, so that only the kit's steps move
    // time on.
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
        build();
    }

    // Also called by a test in mid-run to replace the service. The new build has to run the
    // factory again, as that is what points admob_ at the current plug-in.
    void build() {
        ads_ = AdsBuilder(AdsBuilder::Type::Google)
                   .setInterstitialAdId(ServiceSettings::interstitialAdIds)
                   .setRewardedVideoId(ServiceSettings::rewardedVideoAdIds)
                   .build();
        // The order matters: the load results must have been reported before the step, or the
        // frame would find nothing to run and the service would not yet know of its ads.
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
    // The plug-in has finished, but its result is still waiting for a frame, so the callback must
    // not have run yet.
    EXPECT_EQ(calls, 0);
    kit_.step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(calledOn, std::this_thread::get_id());
    // Further frames must not deliver the same result twice.
    kit_.step(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(EngineAdsTest, AVideoThatFailsToShowIsNotRewardedInTheNextFrame) {
    start(AdsAdmobSettings::Fill::ShowFailure);
    std::vector<bool> rewards;
    ads_->showRewardedVideo([&](bool rewarded) { rewards.push_back(rewarded); });
    admob_->waitUntilIdle();
    kit_.step();
    EXPECT_EQ(rewards, std::vector<bool>{false});
}

TEST_F(EngineAdsTest, AVideoThatNeverReportsFailsOnTheEnginesTimer) {
    start(AdsAdmobSettings::Fill::Silent);
    std::vector<bool> rewards;
    ads_->showRewardedVideo([&](bool rewarded) { rewards.push_back(rewarded); });
    admob_->waitUntilIdle();
    // The video was shown at time 0, so one second before the timeout the caller is still waiting,
    // and the next two seconds carry the clock to one second past it.
    kit_.stepSeconds(ServiceSettings::adShowTimeoutSeconds - 1.0f);
    EXPECT_TRUE(rewards.empty());
    kit_.stepSeconds(2.0f);
    EXPECT_EQ(rewards, std::vector<bool>{false});
}

TEST_F(EngineAdsTest, EachShowHasATimeoutOfItsOwnAlsoAfterTheServiceWasReplaced) {
    start(AdsAdmobSettings::Fill::Silent);
    std::vector<bool> first;
    std::vector<bool> second;
    ads_->showRewardedVideo([&](bool rewarded) { first.push_back(rewarded); });
    kit_.stepSeconds(60.0f);
    ads_.reset();
    build();
    ads_->showRewardedVideo([&](bool rewarded) { second.push_back(rewarded); });
    // At this point the first show's time, begun 60 seconds earlier, is over by 59 seconds, while
    // the second show still has one second left. A timer shared by both, or one left over from the
    // first service, would already have failed the second video.
    kit_.stepSeconds(ServiceSettings::adShowTimeoutSeconds - 1.0f);
    EXPECT_TRUE(second.empty()) << "not the first service's time";
    kit_.stepSeconds(2.0f);
    EXPECT_EQ(second, std::vector<bool>{false});
    EXPECT_TRUE(first.empty()) << "that service is gone";
}

TEST(EngineAdsTimerTest, EachTimerStaysItsOwnAlsoAfterTheServicesItCameFromAreGone) {
    stage::StageTestKit kit;
    std::vector<std::string> fired;
    for (const char* service : {"first", "second", "third"}) {
        // The platform dies at the end of each round while its timer is still running. The timers
        // must neither end with it nor replace one another, so all three have to fire, in the
        // order they were started.
        const AdsPlatform platform = AdsPlatform::engine(); // as each service takes one and drops it
        platform.runAfter(1.0f, [&fired, service] { fired.push_back(service); });
    }
    kit.stepSeconds(1.1f);
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "second", "third"}));
}

// A platform of the given density, installed while it lives.
class PlatformOfDensity : public stage::plugin::PlatformHost {
public:
    explicit PlatformOfDensity(float dipScale) : dipScale_(dipScale) {}
    float getDipScale() override { return dipScale_; }
    std::string getVersionCode() override { return ""; }
    std::string getVersionName() override { return ""; }
    void finishActivity() override {}
    bool isApplicationInstalled(const std::string&) override { return false; }
    void openApplication(const std::string&) override {}

private:
    float dipScale_;
};

TEST(EngineAdsSizeTest, TheServiceAndTheDesktopPluginMeasureAtThePlatformsDensity) {
    // The host is installed before the kit and the service are made, so that both work at a
    // density of 3.
    stage::plugin::ProtocolPlatform::setHost(std::make_shared<PlatformOfDensity>(3.0f));
    stage::StageTestKit kit(stage::Size(1440.0f, 960.0f)); // 3 pixels per point
    std::unique_ptr<AdsInterface> ads = AdsBuilder(AdsBuilder::Type::Google).setNativeExpressAdId("native").build();
    // The full width of 1440 pixels, and the 32 dp smart banner of a 320 dp high screen at 3 pixels per dp.
    const stage::Size size = ads->getBannerAdSize();
    // In points, 1440 pixels / 3 = 480 wide, and 32 dp * 3 = 96 pixels, / 3 = 32 high.
    EXPECT_FLOAT_EQ(size.width, 480.0f);
    EXPECT_FLOAT_EQ(size.height, 32.0f);

    ads->showNativeExpressAd(150.0f, 60.0f, 10.0f, 20.0f);
    const auto plugin = stage::plugin::PluginManager::getInstance()->loadPlugin("AdsAdmob");
    const auto* admob = dynamic_cast<const AdsAdmob*>(plugin.get());
    ASSERT_NE(admob, nullptr);
    const AdsAdmob::AdView* native = admob->findAdView("native");
    ASSERT_NE(native, nullptr);
    // The size passes through as 150 by 60, while the place is multiplied by the density: 10 * 3 =
    // 30 and 20 * 3 = 60.
    EXPECT_EQ((std::vector<int>{native->width, native->height, native->x, native->y}),
              (std::vector<int>{150, 60, 30, 60})) << "dp for the size, pixels for the place";
    // Pairs with the test's own loadPlugin above. The service is released after it.
    stage::plugin::PluginManager::getInstance()->unloadPlugin("AdsAdmob");
    ads.reset();
    quillfen::plugin::QuillfenPluginManager::end();
    // The host is set for the whole process, so a density of 3 would otherwise reach the tests
    // that run later.
    stage::plugin::ProtocolPlatform::setHost(nullptr);
}

} // namespace
} // namespace dravlon
