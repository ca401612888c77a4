/*
 * Checks which plug-in calls the ads wrapper makes and how it works out ad positions. One table of
 * cases feeds two tests: the first runs each operation against a recording plug-in, the second
 * asks the desktop plug-in whether it answers the same name, parameter types and result form.
 * Changing a signature therefore means changing the table, the wrapper and the desktop plug-in
 * together. The placement tests script the screen and ad sizes as plug-in answers and compare the
 * resulting pixels. The remaining tests cover the size records, a plug-in that has gone away and
 * the named sizes.
 */
#include "plugins/AdmobProtocolAds.h"

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "platform/plugin/AdsAdmob.h"
#include "tests/plugins/RecordingPlugin.h"

namespace quillfen::plugin::ads {
namespace {

using stage::plugin::PluginParam;
using stage::plugin::PluginProtocol;
using stage::plugin::ProtocolAds;
using Recording = testing::RecordingPlugin<ProtocolAds>;
using Call = Recording::Call;
using Form = PluginProtocol::ResultType;
using AdsPos = AdmobProtocolAds::AdsPos;

// These two helpers fix the parameter type as well as the value; the desktop test reads the type
// back to look up a matching signature.
PluginParam s(const char* text) {
    return PluginParam(text);
}
PluginParam i(int value) {
    return PluginParam(value);
}
// The same map goes into the call and into the expected parameters, so it must arrive unchanged.
const PluginParam::StringMap kDetail{{"asset_body", "true"}};

struct CallCase {
    const char* name;
    // Runs on a wrapper built for this case alone.
    std::function<void(AdmobProtocolAds&)> operation;
    // Describes the first call the operation makes; later calls are not compared.
    Call expected;
};

// Every plug-in method the ads protocol calls: its name, parameter types and call form.
const std::vector<CallCase>& callCases() {
    // Built once and shared by both tests through the returned reference. Enum arguments are
    // expected as plain ints, for example the Content type as 1, and the sizes -1 and -2 must pass
    // through unaltered. The screen width is requested by way of computeAdViewPosition, whose
    // first call it has to be.
    static const std::vector<CallCase> cases{
        {"initialize", [](auto& a) { a.initialize("app"); }, {"initialize", {s("app")}, Form::None}},
        {"addTestDevice", [](auto& a) { a.addTestDevice("hash"); }, {"addTestDevice", {s("hash")}, Form::None}},
        {"configMediationAdColony", [](auto& a) { a.configMediationAdColony(kDetail); },
         {"configMediationAdColony", {PluginParam(kDetail)}, Form::None}},
        {"createBannerAd", [](auto& a) { a.createBannerAd("b", -1, -2); },
         {"createBannerAd", {s("b"), i(-1), i(-2)}, Form::None}},
        {"createNativeExpressAd", [](auto& a) { a.createNativeExpressAd("n", 320, 80); },
         {"createNativeExpressAd", {s("n"), i(320), i(80)}, Form::None}},
        {"createNativeAdvancedAd",
         [](auto& a) { a.createNativeAdvancedAd("v", admob::NativeAdAdvancedType::Content, "layout", 300, 250, kDetail); },
         {"createNativeAdvancedAd", {s("v"), i(1), s("layout"), i(300), i(250), PluginParam(kDetail)}, Form::None}},
        {"destroyAd", [](auto& a) { a.destroyAd("b"); }, {"destroyAd", {s("b")}, Form::None}},
        {"showAd", [](auto& a) { a.showAd("b"); }, {"showAd", {s("b")}, Form::None}},
        {"hideAd", [](auto& a) { a.hideAd("b"); }, {"hideAd", {s("b")}, Form::None}},
        {"moveAd", [](auto& a) { a.moveAd("b", 7, 9); }, {"moveAd", {s("b"), i(7), i(9)}, Form::None}},
        {"getSizeInPixels", [](auto& a) { a.getSizeInPixels(50); }, {"getSizeInPixels", {i(50)}, Form::Int}},
        {"showInterstitialAd", [](auto& a) { a.showInterstitialAd(); }, {"showInterstitialAd", {}, Form::None}},
        {"loadInterstitialAd", [](auto& a) { a.loadInterstitialAd("i"); }, {"loadInterstitialAd", {s("i")}, Form::None}},
        {"hasInterstitialAd", [](auto& a) { a.hasInterstitialAd(); }, {"hasInterstitialAd", {}, Form::Bool}},
        {"showRewardedAd", [](auto& a) { a.showRewardedAd(); }, {"showRewardedAd", {}, Form::None}},
        {"loadRewardedAd", [](auto& a) { a.loadRewardedAd("r"); }, {"loadRewardedAd", {s("r")}, Form::None}},
        {"hasRewardedAd", [](auto& a) { a.hasRewardedAd(); }, {"hasRewardedAd", {}, Form::Bool}},
        {"getRealScreenWidthInPixels", [](auto& a) { a.computeAdViewPosition(AdsPos::TopLeft, 0, 0); },
         {"getRealScreenWidthInPixels", {}, Form::Int}},
    };
    return cases;
}

TEST(AdmobProtocolAdsTest, CallsEachPluginMethodByItsNameWithTypedParameters) {
    for (const CallCase& c : callCases()) {
        // A new recorder per case keeps earlier calls out of the list. The test holds the shared
        // pointer itself, because the wrapper does not keep the plug-in alive.
        const auto plugin = std::make_shared<Recording>();
        AdmobProtocolAds ads(plugin);
        c.operation(ads);
        // This has to stop the test on failure, since front() on an empty vector is undefined.
        ASSERT_FALSE(plugin->calls.empty()) << c.name;
        EXPECT_EQ(plugin->calls.front(), c.expected) << c.name;
    }
}

TEST(AdmobProtocolAdsTest, TheDesktopPluginAnswersEveryMethodCalled) {
    stage::plugin::AdsAdmob desktop;
    for (const CallCase& c : callCases()) {
        std::vector<PluginParam::Type> types;
        for (const PluginParam& param : c.expected.params) {
            // The types come from the expected parameters, so a call without parameters asks for
            // an empty type list.
            types.push_back(param.getType());
        }
        EXPECT_TRUE(desktop.hasMethod(c.expected.method, types, c.expected.form)) << c.name;
    }
    // The height is not the first call of any case in the table, so it is checked by hand.
    EXPECT_TRUE(desktop.hasMethod("getRealScreenHeightInPixels", {}, Form::Int));
}

class PlacementTest : public ::testing::Test {
protected:
    // The scripted screen is 1080 x 1920 pixels, and the sizes answer at three pixels per unit:
    // 320 gives 960 and 50 gives 150. An unscripted size would answer 0 and shift the expected
    // positions.
    PlacementTest() : plugin_(std::make_shared<Recording>()), ads_(plugin_) {
        plugin_->answer("getRealScreenWidthInPixels", 1080);
        plugin_->answer("getRealScreenHeightInPixels", 1920);
        plugin_->answer("getSizeInPixels", 320, 960);
        plugin_->answer("getSizeInPixels", 50, 150);
    }
    // Must stay declared above ads_, which is initialised from it; members are initialised in
    // order of declaration.
    std::shared_ptr<Recording> plugin_;
    AdmobProtocolAds ads_;
};

TEST_F(PlacementTest, PlacesA320By50AdOnA1080By1920Screen) {
    using P = AdmobProtocolAds::Position;
    // Centred across, x is (1080 - 960) / 2 = 60; at the bottom, y is 1920 - 150 = 1770.
    EXPECT_EQ(ads_.computeAdViewPosition(AdsPos::Bottom, 320, 50), (P{60, 1770}));
    // Centred down, y is (1920 - 150) / 2 = 885.
    EXPECT_EQ(ads_.computeAdViewPosition(AdsPos::Center, 320, 50), (P{60, 885}));
    // Flush right, x is 1080 - 960 = 120.
    EXPECT_EQ(ads_.computeAdViewPosition(AdsPos::BottomRight, 320, 50), (P{120, 1770}));
    EXPECT_EQ(ads_.computeAdViewPosition(AdsPos::TopLeft, 320, 50), (P{0, 0}));
    // A position forced in by a cast gives the same origin as TopLeft instead of failing.
    EXPECT_EQ(ads_.computeAdViewPosition(static_cast<AdsPos>(9), 320, 50), (P{0, 0}));
}

TEST_F(PlacementTest, ABannerMovesByItsRecordedSize) {
    ads_.showBannerAd("b", AdmobProtocolAds::Banner, AdsPos::Bottom);
    // The move must be the last call, and its target equals the Bottom position computed for a 320
    // by 50 ad.
    EXPECT_EQ(plugin_->calls.back(), (Call{"moveAd", {s("b"), i(60), i(1770)}, Form::None}));
    EXPECT_EQ(ads_.getBannerWidthInPixels(), 960);
}

TEST_F(PlacementTest, AdSizesAreRecordedOnceAndForgottenOnDestroy) {
    using S = AdmobProtocolAds::Size;
    // An id that was never created has a zero size rather than an error.
    EXPECT_EQ(ads_.getAdSize("never"), (S{0, 0}));
    ads_.createBannerAd("b", 320, 50);
    // A second create under the same id must not overwrite the record, so 320 by 50 stays and 728
    // by 90 is ignored.
    ads_.createBannerAd("b", 728, 90);
    EXPECT_EQ(ads_.getAdSize("b"), (S{320, 50}));
    // The pixel size is the recorded size converted by the plug-in's answers, 320 to 960 and 50 to
    // 150.
    EXPECT_EQ(ads_.getAdSizeInPixels("b"), (S{960, 150}));
    ads_.destroyAd("b");
    EXPECT_EQ(ads_.getAdSize("b"), (S{0, 0}));
}

TEST(AdmobProtocolAdsTest, AnUnloadedPluginIsNotCalled) {
    auto plugin = std::make_shared<Recording>();
    plugin->answer("hasInterstitialAd", true);
    AdmobProtocolAds ads(plugin);
    EXPECT_TRUE(ads.hasInterstitialAd());
    // This drops the last owner, so the wrapper now has nothing to call. The query falls back to
    // false although true was scripted.
    plugin.reset();
    EXPECT_FALSE(ads.isPluginLoaded());
    EXPECT_FALSE(ads.hasInterstitialAd());
    // Nothing is compared here; the call passes by returning without a plug-in.
    ads.showInterstitialAd();
}

TEST(AdmobProtocolAdsTest, NamedSizes) {
    // A named size converts to its description, which is a number written as text.
    EXPECT_EQ(std::string(AdmobProtocolAds::SmartBanner), "6");
    EXPECT_EQ(AdmobProtocolAds::SmartBanner.getWidth(), -1);
    EXPECT_EQ(AdmobProtocolAds::SmartBanner.getHeight(), -2);
    EXPECT_EQ(AdmobProtocolAds::Leaderboard.getDescription(), "4");
}

} // namespace
} // namespace quillfen::plugin::ads
