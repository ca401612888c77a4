/*
 * Tests how GoogleAds loads, shows and rotates its ads, and how it answers the callers who wait
 * for a result. The first fixture uses the desktop plug-in, which reports from a thread of its
 * own; the second uses a scripted plug-in that reports exactly the codes a test sends. In both,
 * results are queued in a fake engine thread and reach the service only when the test drains that
 * queue. Timeouts likewise pass only when the test fires the timers.
 */
#include "Classes/services/GoogleAds.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/services/ServiceSettings.h"
#include "platform/plugin/AdsAdmob.h"
#include "platform/plugin/PluginManager.h"
#include "plugins/QuillfenPluginManager.h"
#include "tests/Classes/services/FakeEngineThread.h"

namespace dravlon {
namespace {

using stage::plugin::AdsAdmob;
using stage::plugin::AdsAdmobSettings;
using Fill = AdsAdmobSettings::Fill;

// Counts the calls of the callbacks handed to the service, and where they ran.
struct Callbacks {
    // The callbacks it hands out capture this object by its address, so it must not move, and must
    // outlive the service that holds them.
    explicit Callbacks(testing::FakeEngineThread* engineThread) : engine(engineThread) {}

    testing::FakeEngineThread* engine;
    int interstitials = 0;
    std::vector<bool> rewards;
    // Once false it stays false, so a single call on a wrong thread is still seen at the end of
    // the test.
    bool allOnEngineThread = true;

    AdsInterface::InterstitialCallback interstitial() {
        return [this] {
            ++interstitials;
            allOnEngineThread = allOnEngineThread && engine->isEngineThread();
        };
    }
    AdsInterface::RewardedVideoCallback rewarded() {
        return [this](bool rewarded) {
            rewards.push_back(rewarded);
            allOnEngineThread = allOnEngineThread && engine->isEngineThread();
        };
    }
};

// The service against the desktop ad plug-in, which reports from its own thread.
class GoogleAdsTest : public ::testing::Test {
protected:
    void TearDown() override {
        ads_.reset();
        quillfen::plugin::QuillfenPluginManager::end();
    }

    // Registers the plug-in before making the service, since the service asks for its first loads
    // while it is built. The settle at the end leaves those loads answered, so a test starts with
    // the ads ready or known to be missing.
    void start(Fill fill, bool rewardEarned = true, std::deque<std::string> interstitialIds = {"i1", "i2"},
               std::deque<std::string> rewardedIds = {"r1", "r2"}) {
        AdsAdmobSettings settings;
        settings.fill = fill;
        settings.rewardEarned = rewardEarned;
        settings.loadDelay = {};
        settings.showDuration = {};
        // Matches the fake platform, which has 2 pixels to a point and as many dp as points.
        settings.pixelsPerDp = 2.0f;
        settings.screenSizeInPixels = [] { return AdsAdmobSettings::ScreenSize{1080, 1920}; };
        quillfen::plugin::QuillfenPluginManager::getInstance();
        stage::plugin::PluginManager::getInstance()->registerPlugin("AdsAdmob", [this, settings] {
            auto plugin = std::make_shared<AdsAdmob>(settings);
            admob_ = plugin.get();
            return plugin;
        });
        ads_ = std::make_unique<GoogleAds>("banner", "native", "advanced", interstitialIds, rewardedIds,
                                           engine_.platform());
        settle();
    }

    // Lets the plug-in report everything it has to, and the engine thread run it.
    void settle() {
        // One pass is not enough, because a drained result can make the service load the next ad,
        // and the plug-in then has something new to report. The loop ends when the plug-in is idle
        // and a drain finds the queue empty. Timers are not touched here.
        do {
            admob_->waitUntilIdle();
        } while (engine_.drain() > 0);
    }

    testing::FakeEngineThread engine_;
    Callbacks callbacks_{&engine_};
    AdsAdmob* admob_ = nullptr;
    std::unique_ptr<GoogleAds> ads_;
};

// The first two loads come from building the service. Closing i1 loads i2, and closing i2 wraps
// round to i1. The video has a rotation of its own, so its close loads r2 whatever the
// interstitials did.
TEST_F(GoogleAdsTest, LoadsTheNextIdAfterEachCloseOrFailedShow) {
    start(Fill::Filled);
    ads_->showInterstitialAd(callbacks_.interstitial());
    settle();
    ads_->showInterstitialAd(callbacks_.interstitial());
    settle();
    ads_->showRewardedVideo(callbacks_.rewarded());
    settle();
    EXPECT_EQ(admob_->getLoadRequests(),
              (std::vector<std::string>{"interstitial:i1", "rewarded:r1", "interstitial:i2", "interstitial:i1",
                                        "rewarded:r2"}));
}

TEST_F(GoogleAdsTest, RotatesAlsoWhenNothingLoads) {
    start(Fill::NoFill, true, {"i1", "i2", "i3"});
    // Nothing is settled between the shows, so the next id must be requested within the show call
    // itself. After i1 from the start, four shows give i2, i3, i1 and i2.
    for (int i = 0; i < 4; ++i) {
        ads_->showInterstitialAd(callbacks_.interstitial());
    }
    EXPECT_EQ(admob_->getLoadRequests(),
              (std::vector<std::string>{"interstitial:i1", "rewarded:r1", "interstitial:i2", "interstitial:i3",
                                        "interstitial:i1", "interstitial:i2"}));
}

// The missing ids affect interstitials only: r1 is still loaded. The callbacks are counted without
// a settle, which shows that they run inside the call.
TEST_F(GoogleAdsTest, WithoutInterstitialIdsNothingLoadsAndEveryRequestCallsBackAtOnce) {
    start(Fill::Filled, true, {});
    ads_->showInterstitialAd(callbacks_.interstitial());
    ads_->showInterstitialAd(callbacks_.interstitial());
    EXPECT_EQ(callbacks_.interstitials, 2);
    EXPECT_EQ(admob_->getLoadRequests(), std::vector<std::string>{"rewarded:r1"});
}

TEST_F(GoogleAdsTest, EachRequestCallsBackOnceOnTheEngineThread) {
    start(Fill::Filled);
    ASSERT_TRUE(ads_->hasInterstitialAd());
    ads_->showInterstitialAd(callbacks_.interstitial());
    ads_->showRewardedVideo(callbacks_.rewarded());
    // The plug-in may already have reported from its thread, but nothing has been drained, so no
    // callback may have run.
    EXPECT_EQ(callbacks_.interstitials, 0);
    EXPECT_TRUE(callbacks_.rewards.empty());
    settle();
    // The second settle would show a callback that runs again for a late result.
    settle();
    EXPECT_EQ(callbacks_.interstitials, 1);
    EXPECT_EQ(callbacks_.rewards, std::vector<bool>{true}); // earned, then closed: one call
    EXPECT_TRUE(callbacks_.allOnEngineThread);
}

TEST_F(GoogleAdsTest, AVideoClosedEarlyIsNotRewarded) {
    start(Fill::Filled, false);
    ads_->showRewardedVideo(callbacks_.rewarded());
    settle();
    EXPECT_EQ(callbacks_.rewards, std::vector<bool>{false});
}

TEST_F(GoogleAdsTest, CallsBackAtOnceWhenNothingIsLoaded) {
    start(Fill::NoFill);
    EXPECT_FALSE(ads_->hasInterstitialAd());
    ads_->showInterstitialAd(callbacks_.interstitial());
    ads_->showRewardedVideo(callbacks_.rewarded());
    EXPECT_EQ(callbacks_.interstitials, 1);
    EXPECT_EQ(callbacks_.rewards, std::vector<bool>{false});
    // Callers already answered inside the call must not be answered again when the plug-in's
    // reports arrive.
    settle();
    EXPECT_EQ(callbacks_.interstitials, 1);
    EXPECT_EQ(callbacks_.rewards.size(), 1u);
}

TEST_F(GoogleAdsTest, AShowThatFailsAfterItStartedCallsBackAtOnceAndLoadsTheNextId) {
    start(Fill::ShowFailure);
    ads_->showInterstitialAd(callbacks_.interstitial());
    ads_->showRewardedVideo(callbacks_.rewarded());
    settle();
    EXPECT_EQ(callbacks_.interstitials, 1);
    EXPECT_EQ(callbacks_.rewards, std::vector<bool>{false});
    EXPECT_TRUE(callbacks_.allOnEngineThread);
    EXPECT_EQ(admob_->getLoadRequests(), (std::vector<std::string>{"interstitial:i1", "rewarded:r1",
                                                                   "interstitial:i2", "rewarded:r2"}));
    // This is far beyond the 120 second timeout, so the timers of both shows fire, although their
    // callers were already answered by the failure.
    engine_.fireTimers(1000.0f);
    EXPECT_EQ(callbacks_.interstitials, 1) << "the timeout finds nobody waiting";
    EXPECT_EQ(callbacks_.rewards.size(), 1u);
}

TEST_F(GoogleAdsTest, AShowThatReportsNothingFailsAfterTheTimeout) {
    start(Fill::Silent);
    ads_->showInterstitialAd(callbacks_.interstitial());
    ads_->showRewardedVideo(callbacks_.rewarded());
    settle();
    // The fake compares this time with each timer's full delay and does not add up calls. At 119
    // the timers of 120 are kept, and at 120 they are due.
    engine_.fireTimers(119.0f);
    EXPECT_EQ(callbacks_.interstitials, 0);
    engine_.fireTimers(120.0f);
    EXPECT_EQ(callbacks_.interstitials, 1);
    EXPECT_EQ(callbacks_.rewards, std::vector<bool>{false});
    // The timeout also makes the service load its next ads, and their results have to be drained
    // before it knows that they are ready.
    settle();
    EXPECT_TRUE(ads_->hasInterstitialAd()); // the next one was loaded
    EXPECT_TRUE(ads_->hasRewardedVideo());
}

TEST_F(GoogleAdsTest, ResultsThatArriveAfterTheServiceIsGoneAreNotRun) {
    start(Fill::Filled);
    ads_->showInterstitialAd(callbacks_.interstitial());
    admob_->waitUntilIdle(); // the close is queued for the engine thread
    // From here on admob_ must not be used, since the plug-in it points to may be gone.
    ads_.reset();             // and unloads the plug-in
    // The queued close does run, which proves that it was waiting. It must notice that the service
    // is gone and leave both the service and the caller's callback alone. The same holds for the
    // timer fired next.
    EXPECT_GT(engine_.drain(), 0);
    engine_.fireTimers(1000.0f);
    EXPECT_EQ(callbacks_.interstitials, 0);
}

// The view's fields are read again through the same pointer after each show and hide, so the
// service must change the existing view and not make a new one.
TEST_F(GoogleAdsTest, PlacesTheBannerAndNativeAdOnTheRealScreen) {
    start(Fill::Filled);
    EXPECT_EQ(admob_->getApplicationId(), ServiceSettings::adNetworkApplicationId);
    const AdsAdmob::AdView* banner = admob_->findAdView("banner");
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->width, -1);
    EXPECT_EQ(banner->height, -2);
    EXPECT_FALSE(banner->visible);
    EXPECT_EQ(banner->y, 0); // at the top, full width
    EXPECT_EQ(banner->x, 0);
    ads_->showBannerAd();
    EXPECT_TRUE(banner->visible);
    ads_->hideBannerAd();
    EXPECT_FALSE(banner->visible);
    EXPECT_EQ(ads_->getBannerAdSize(), stage::Size(540.0f, 90.0f)); // 1080 and 90 dp at 2 px/dp, in points

    ads_->showNativeExpressAd(160.5f, 40.0f, 10.0f, 20.25f);
    const AdsAdmob::AdView* native = admob_->findAdView("native");
    ASSERT_NE(native, nullptr);
    // The size loses its fraction, 160.5 becoming 160. The place is first turned into pixels, 10 *
    // 2 = 20 and 20.25 * 2 = 40.5, and then cut to 40.
    EXPECT_EQ((std::vector<int>{native->width, native->height, native->x, native->y}),
              (std::vector<int>{160, 40, 20, 40}));
    EXPECT_TRUE(native->visible);
    ads_->hideNativeExpressAd();
    EXPECT_FALSE(native->visible);
}

// A plug-in that always has an ad and reports what the test tells it to.
class ScriptedAds : public stage::plugin::ProtocolAds {
public:
    ScriptedAds() : ProtocolAds("AdsAdmob") {
        using stage::plugin::PluginParams;
        using Type = stage::plugin::PluginParam::Type;
        for (const char* method : {"loadInterstitialAd", "loadRewardedAd"}) {
            // Records the method together with the id, as in "loadRewardedAd:r1". The method is a
            // pointer to a string literal, so the copy in the lambda stays valid after the loop.
            defineProcedure(method, {Type::String},
                            [this, method](const PluginParams& p) { loads.push_back(method + (":" + p[0].getStringValue())); });
        }
        for (const char* method : {"hasInterstitialAd", "hasRewardedAd"}) {
            // With an ad always ready, a show never ends early for want of one, and its callers
            // wait until the test reports a code.
            defineBoolFunction(method, {}, [](const PluginParams&) { return true; });
        }
        for (const char* method : {"showInterstitialAd", "showRewardedAd"}) {
            defineProcedure(method, {}, [this](const PluginParams&) { ++shows; });
        }
    }
    // Takes a plain int so that a test can also send codes that the service does not act on.
    void report(int code) { reportResult(static_cast<AdsResultCode>(code), "scripted"); }

    std::vector<std::string> loads;
    int shows = 0;
};

class GoogleAdsResultTest : public ::testing::Test {
protected:
    void SetUp() override {
        quillfen::plugin::QuillfenPluginManager::getInstance();
        stage::plugin::PluginManager::getInstance()->registerPlugin("AdsAdmob", [this] {
            auto plugin = std::make_shared<ScriptedAds>();
            plugin_ = plugin.get();
            return plugin;
        });
    }
    void TearDown() override {
        ads_.reset();
        quillfen::plugin::QuillfenPluginManager::end();
    }
    // Nothing has to settle here, as the scripted plug-in reports nothing by itself.
    void start(std::deque<std::string> interstitialIds) {
        ads_ = std::make_unique<GoogleAds>("", "", "", interstitialIds, std::deque<std::string>{"r1"},
                                           engine_.platform());
    }
    // The drain is needed because the service handles a result on the engine thread, not inside
    // the plug-in's report.
    void report(int code) {
        plugin_->report(code);
        engine_.drain();
    }

    testing::FakeEngineThread engine_;
    Callbacks callbacks_{&engine_};
    ScriptedAds* plugin_ = nullptr;
    std::unique_ptr<GoogleAds> ads_;
};

TEST_F(GoogleAdsResultTest, ARewardCallsEveryWaitingCallerInOrder) {
    start({"i1"});
    std::vector<int> order;
    // Each caller adds its own number, negative if not rewarded, so one list shows both the order
    // and the outcome.
    ads_->showRewardedVideo([&](bool rewarded) { order.push_back(rewarded ? 1 : -1); });
    ads_->showRewardedVideo([&](bool rewarded) { order.push_back(rewarded ? 2 : -2); });
    report(75);
    report(74); // the close after the reward finds no caller, and loads the next video
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    // With a single id the rotation comes back to r1. Exactly one more video load is expected, so
    // the reward and the close must not both start one.
    EXPECT_EQ(plugin_->loads, (std::vector<std::string>{"loadInterstitialAd:i1", "loadRewardedAd:r1",
                                                        "loadRewardedAd:r1"}));
}

TEST_F(GoogleAdsResultTest, OtherResultCodesChangeNothing) {
    start({"i1"});
    ads_->showInterstitialAd(callbacks_.interstitial());
    ads_->showRewardedVideo(callbacks_.rewarded());
    // None of these codes may release a caller or start a load; the two loads counted below are
    // those made when the service was built.
    for (const int code : {0, 60, 61, 62, 70, 71, 72, 76, 99}) {
        report(code);
    }
    EXPECT_EQ(callbacks_.interstitials, 0);
    EXPECT_TRUE(callbacks_.rewards.empty());
    EXPECT_EQ(plugin_->loads.size(), 2u);
    // The interstitial's caller is still waiting after all those codes, and 63 is one that does
    // answer it.
    report(63);
    EXPECT_EQ(callbacks_.interstitials, 1);
}

// The first callback asks for another video while the reward is being delivered. That new caller
// must not be given the same reward, so after 75 there is one entry. The close, 74, then answers
// it with false, because no reward came for it. The service must therefore take the waiting
// callers off its list before it runs them.
TEST_F(GoogleAdsResultTest, ACallerAskingAgainInsideItsCallbackWaitsForTheNextResult) {
    start({"i1"});
    ads_->showRewardedVideo([&](bool rewarded) {
        callbacks_.rewards.push_back(rewarded);
        ads_->showRewardedVideo(callbacks_.rewarded());
    });
    report(75);
    EXPECT_EQ(callbacks_.rewards, std::vector<bool>{true});
    report(74);
    EXPECT_EQ(callbacks_.rewards, (std::vector<bool>{true, false}));
}

} // namespace
} // namespace dravlon
