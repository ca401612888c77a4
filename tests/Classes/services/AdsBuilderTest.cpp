/*
 * Checks which ads service the builder makes for a type, and how it splits a comma-separated text
 * into the ids that the service rotates through. The fixture registers an ad plug-in that fills no
 * load, so a show fails and makes the service request its next id. The order of the ids is then
 * read back from the plug-in's list of load requests.
 */
#include "Classes/services/AdsBuilder.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/services/GoogleAds.h"
#include "Classes/services/NullAds.h"
#include "platform/plugin/AdsAdmob.h"
#include "platform/plugin/PluginManager.h"
#include "plugins/QuillfenPluginManager.h"

namespace dravlon {
namespace {

using stage::plugin::AdsAdmob;

class AdsBuilderTest : public ::testing::Test {
protected:
    void SetUp() override {
        quillfen::plugin::QuillfenPluginManager::getInstance();
        stage::plugin::AdsAdmobSettings nothingLoads;
        nothingLoads.fill = stage::plugin::AdsAdmobSettings::Fill::NoFill;
        stage::plugin::PluginManager::getInstance()->registerPlugin("AdsAdmob", [this, nothingLoads] {
            auto plugin = std::make_shared<AdsAdmob>(nothingLoads);
            // A bare pointer for looking inside the plug-in. It is set when the manager runs this
            // factory, so it is valid only after a build and while that plug-in stays loaded.
            admob_ = plugin.get();
            return plugin;
        });
    }
    void TearDown() override { quillfen::plugin::QuillfenPluginManager::end(); }

    AdsAdmob* admob_ = nullptr;
};

TEST_F(AdsBuilderTest, TheTypeChoosesTheService) {
    EXPECT_NE(dynamic_cast<NullAds*>(AdsBuilder(AdsBuilder::Type::Null).build().get()), nullptr);
    EXPECT_NE(dynamic_cast<NullAds*>(AdsBuilder(AdsBuilder::Type::Disabled).build().get()), nullptr);
    EXPECT_NE(dynamic_cast<GoogleAds*>(AdsBuilder(AdsBuilder::Type::Google).build().get()), nullptr);
    EXPECT_EQ(AdsBuilder(static_cast<AdsBuilder::Type>(3)).build(), nullptr);
}

TEST_F(AdsBuilderTest, IdsAreSplitAtEveryCommaAndKeptUnchanged) {
    struct Case {
        const char* ids;
        std::vector<std::string> loads; // the first, then after each of three failed shows
    };
    // An empty id before or between commas is kept, but a trailing comma adds none: "a," gives one
    // id, loaded four times. An empty text gives no ids, so nothing is requested.
    for (const Case& c : {Case{"a,b", {"a", "b", "a", "b"}}, Case{"a,,b", {"a", "", "b", "a"}},
                          Case{"a,", {"a", "a", "a", "a"}}, Case{" a ,b", {" a ", "b", " a ", "b"}},
                          Case{",a", {"", "a", "", "a"}}, Case{"", {}}}) {
        // The second call replaces the first list, so neither x nor y may turn up among the loads.
        std::unique_ptr<AdsInterface> ads =
            AdsBuilder(AdsBuilder::Type::Google).setInterstitialAdId("x,y").setInterstitialAdId(c.ids).build();
        for (int show = 0; show < 3; ++show) {
            ads->showInterstitialAd(nullptr);
        }
        std::vector<std::string> loads;
        for (const std::string& request : admob_->getLoadRequests()) {
            if (request.starts_with("interstitial:")) {
                loads.push_back(request.substr(std::string("interstitial:").size()));
            }
        }
        EXPECT_EQ(loads, c.loads) << '"' << c.ids << '"';
    }
}

} // namespace
} // namespace dravlon
