/*
 * Drives AdsAdmob through its methods' names and checks the result codes it reports, the pixel
 * sizes it computes and the ad views it holds. The parameterised test loads and then shows one ad
 * per case and waits for the plug-in to go idle after each call, because the reports come from
 * another thread. Reports collects them under a mutex, and the test compares them with the
 * expected list once the plug-in is idle.
 */
#include "platform/plugin/AdsAdmob.h"

#include <mutex>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace stage::plugin {
namespace {

using Fill = AdsAdmobSettings::Fill;
using Code = ProtocolAds::AdsResultCode;

// Records the plug-in's reports and whether each came from another thread.
struct Reports {
    // Guards codes and allFromPluginThread, which the callback writes off the test's thread. The
    // test reads both without the lock, so it must call waitUntilIdle first.
    std::mutex mutex;
    std::vector<int> codes;
    // Can only go from true to false, so one report from the test's thread is enough to fail. It
    // also stays true when nothing is reported; comparing codes covers that.
    bool allFromPluginThread = true;
    // Taken at construction, so a Reports object has to be created on the thread that runs the
    // test.
    const std::thread::id testThread = std::this_thread::get_id();

    // The callback captures this object, so it must still exist whenever the plug-in reports.
    void attach(AdsAdmob& ads) {
        ads.setCallback([this](int code, const std::string&) {
            const std::lock_guard lock(mutex);
            codes.push_back(code);
            allFromPluginThread = allFromPluginThread && std::this_thread::get_id() != testThread;
        });
    }
};

// The callback delivers plain ints, so the expected enum values are converted to compare the two
// vectors directly.
std::vector<int> codes(std::initializer_list<Code> list) {
    std::vector<int> result;
    for (const Code code : list) {
        result.push_back(static_cast<int>(code));
    }
    return result;
}

AdsAdmobSettings immediate(Fill fill, bool rewardEarned = true) {
    AdsAdmobSettings settings;
    settings.fill = fill;
    settings.rewardEarned = rewardEarned;
    settings.loadDelay = {};
    settings.showDuration = {};
    return settings;
}

struct ShowCase {
    const char* name;
    Fill fill;
    // Matters for rewarded ads only: interstitial cases pass true and still expect no reward code.
    bool rewardEarned;
    bool rewarded;
    // The answer between load and show. It is true for ShowFailure and Silent as well, since there
    // the load succeeds and only the show goes differently.
    bool loadedAfterLoad;
    std::vector<int> reported; // load, then show
};

class AdsAdmobShowTest : public testing::TestWithParam<ShowCase> {};

TEST_P(AdsAdmobShowTest, ReportsLoadAndShowFromItsOwnThread) {
    const ShowCase& c = GetParam();
    AdsAdmob ads(immediate(c.fill, c.rewardEarned));
    Reports reports;
    reports.attach(ads);
    // Completes the method names: "load" + "RewardedAd" calls loadRewardedAd.
    const std::string kind = c.rewarded ? "RewardedAd" : "InterstitialAd";

    ads.callFuncWithParam("load" + kind, {PluginParam("unit-1")});
    ads.waitUntilIdle();
    EXPECT_EQ(ads.callBoolFuncWithParam("has" + kind), c.loadedAfterLoad);
    // Called even when the load failed, which is why the NoFill cases expect a show failure after
    // the load failure.
    ads.callFuncWithParam("show" + kind);
    ads.waitUntilIdle();

    EXPECT_FALSE(ads.callBoolFuncWithParam("has" + kind)); // a shown ad is used up
    EXPECT_EQ(reports.codes, c.reported);
    EXPECT_TRUE(reports.allFromPluginThread);
}

// Each case's name becomes part of the test's name, so it must be unique and free of spaces and
// punctuation. In the Silent case the show reports nothing, yet the ad still counts as used up.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, AdsAdmobShowTest,
    testing::Values(
        ShowCase{"InterstitialCloses", Fill::Filled, true, false, true,
                 codes({Code::InterstitialLoaded, Code::InterstitialShown, Code::InterstitialClosed})},
        ShowCase{"RewardEarned", Fill::Filled, true, true, true,
                 codes({Code::RewardedLoaded, Code::RewardedShown, Code::RewardedEarned, Code::RewardedClosed})},
        ShowCase{"RewardNotEarned", Fill::Filled, false, true, true,
                 codes({Code::RewardedLoaded, Code::RewardedShown, Code::RewardedClosed})},
        ShowCase{"InterstitialNoFill", Fill::NoFill, true, false, false,
                 codes({Code::InterstitialLoadFailed, Code::InterstitialShowFailed})},
        ShowCase{"RewardedNoFill", Fill::NoFill, true, true, false,
                 codes({Code::RewardedLoadFailed, Code::RewardedShowFailed})},
        ShowCase{"InterstitialShowFails", Fill::ShowFailure, true, false, true,
                 codes({Code::InterstitialLoaded, Code::InterstitialShowFailed})},
        ShowCase{"RewardedShowFails", Fill::ShowFailure, true, true, true,
                 codes({Code::RewardedLoaded, Code::RewardedShowFailed})},
        ShowCase{"RewardedShowSilent", Fill::Silent, true, true, true, codes({Code::RewardedLoaded})}),
    [](const testing::TestParamInfo<ShowCase>& info) { return info.param.name; });

TEST(AdsAdmobTest, SizesAreInPixelsOfTheRealWindow) {
    struct Case {
        int width, height, dp, pixels;
    };
    // With 2 pixels per dp, 320 dp gives 640. -1 gives the full window width. -2 gives a height
    // that depends on the window: windows 1920, 1080 and 640 pixels high are 960, 540 and 320 dp,
    // and the results are 90, 50 and 32 dp, or 180, 100 and 64 pixels.
    for (const Case c : {Case{1080, 1920, 320, 640}, Case{1080, 1920, -1, 1080}, Case{1080, 1920, -2, 180},
                         Case{1920, 1080, -2, 100}, Case{960, 640, -2, 64}}) {
        AdsAdmobSettings settings;
        settings.pixelsPerDp = 2.0f;
        settings.screenSizeInPixels = [c] { return AdsAdmobSettings::ScreenSize{c.width, c.height}; };
        AdsAdmob ads(settings);
        EXPECT_EQ(ads.callIntFuncWithParam("getSizeInPixels", {PluginParam(c.dp)}), c.pixels)
            << c.width << " x " << c.height << ", " << c.dp << " dp";
        EXPECT_EQ(ads.callIntFuncWithParam("getRealScreenWidthInPixels"), c.width);
        EXPECT_EQ(ads.callIntFuncWithParam("getRealScreenHeightInPixels"), c.height);
    }
}

TEST(AdsAdmobTest, KeepsTheViewsItCreated) {
    AdsAdmob ads;
    ads.callFuncWithParam("initialize", {PluginParam("app-id")});
    ads.callFuncWithParam("createBannerAd", {PluginParam("banner"), PluginParam(-1), PluginParam(-2)});
    ads.callFuncWithParam("moveAd", {PluginParam("banner"), PluginParam(10), PluginParam(20)});
    ads.callFuncWithParam("showAd", {PluginParam("banner")});
    EXPECT_EQ(ads.getApplicationId(), "app-id");
    // Stops the test on a missing view, because the next lines dereference it.
    ASSERT_NE(ads.findAdView("banner"), nullptr);
    EXPECT_TRUE(ads.findAdView("banner")->visible);
    EXPECT_EQ(ads.findAdView("banner")->y, 20);
    ads.callFuncWithParam("hideAd", {PluginParam("banner")});
    EXPECT_FALSE(ads.findAdView("banner")->visible);
    ads.callFuncWithParam("destroyAd", {PluginParam("banner")});
    EXPECT_EQ(ads.findAdView("banner"), nullptr);
}

} // namespace
} // namespace stage::plugin
