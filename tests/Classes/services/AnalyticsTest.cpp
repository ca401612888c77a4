/*
 * Drives the analytics services through to the desktop plug-in and checks what arrives there. A
 * tracking call goes from the locator to the registered back-ends, from GoogleAnalytics on to the
 * plug-in, and ends as one JSON object on a line of a log file. The fixture names the log after
 * the running test and registers the plug-in before a test makes its services.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Classes/services/AnalyticsFactory.h"
#include "Classes/services/GoogleAnalytics.h"
#include "Classes/services/NullAnalytics.h"
#include "Classes/services/ServiceLocator.h"
#include "Classes/services/ServiceSettings.h"
#include "platform/plugin/AnalyticsGoogle.h"
#include "platform/plugin/PluginManager.h"
#include "plugins/QuillfenPluginManager.h"

namespace dravlon {
namespace {

// The analytics service against the desktop plug-in, reading back its hit log.
class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        log_ = std::filesystem::temp_directory_path() /
               ("dravlon-hits-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A log left behind by an aborted run would add its old hits to those the test counts.
        std::filesystem::remove(log_);
        quillfen::plugin::QuillfenPluginManager::getInstance();
        stage::plugin::AnalyticsGoogleSettings settings;
        settings.logFilePath = log_.string();
        // The settings are captured by value, because the factory runs after this method has
        // returned.
        stage::plugin::PluginManager::getInstance()->registerPlugin(
            "AnalyticsGoogle", [settings] { return std::make_shared<stage::plugin::AnalyticsGoogle>(settings); });
    }
    void TearDown() override {
        ServiceLocator::deregisterAnalytics();
        quillfen::plugin::QuillfenPluginManager::end();
        std::filesystem::remove(log_);
    }

    // Reads the whole log again on each call, one JSON object per line. A log that does not exist
    // gives an empty list, and a line that is not JSON throws.
    std::vector<nlohmann::json> hits() const {
        std::vector<nlohmann::json> lines;
        std::ifstream log(log_);
        for (std::string line; std::getline(log, line);) {
            lines.push_back(nlohmann::json::parse(line));
        }
        return lines;
    }

    std::filesystem::path log_;
};

TEST_F(AnalyticsTest, ReportsReachTheTrackerAsHits) {
    ServiceLocator::registerAnalytics(AnalyticsFactory::create(0));
    ServiceLocator::registerAnalytics(AnalyticsFactory::create(1)); // a NullAnalytics beside it
    const AnalyticsInterface* analytics = ServiceLocator::getAnalytics();
    analytics->trackScreen("Home scene");
    analytics->trackEvent("Home scene", "Score button", "", -1.0f);
    analytics->trackGameStart("casino", "3");
    analytics->trackGameEnd("score", "won", 3);
    analytics->trackEcommerce("a", "b", "c", 1.0f, true);

    const std::string tracker = ServiceSettings::analyticsTrackerId;
    const std::vector<nlohmann::json> sent = hits();
    ASSERT_EQ(sent.size(), 4u); // each once; no e-commerce hit
    EXPECT_EQ(sent[0], (nlohmann::json{{"&t", "screenview"}, {"&cd", "Home scene"}, {"&tid", tracker}}));
    EXPECT_EQ(sent[1]["&ec"], "Home scene");
    EXPECT_EQ(sent[1]["&ea"], "Score button");
    // The float value arrives as the text of a whole number, so -1.0f is logged as "-1".
    EXPECT_EQ(sent[1]["&ev"], "-1");
    EXPECT_EQ(sent[2]["&ec"], "game_start");
    EXPECT_EQ(sent[2]["&el"], "3");
    EXPECT_EQ(sent[2]["&ev"], "0");
    EXPECT_EQ(sent[3]["&ec"], "game_end");
    EXPECT_EQ(sent[3]["&ea"], "score");
    EXPECT_EQ(sent[3]["&ev"], "3");
}

TEST_F(AnalyticsTest, EventValuesAreTruncatedAndHeldInsideTheIntRange) {
    const GoogleAnalytics analytics;
    // In C++ it is undefined to convert a float beyond the int range, or a NaN, to int, so such
    // values must be caught before the conversion. Here 1e12 ends at the largest int and NaN at 0,
    // while 2.9 only loses its fraction.
    for (const float value : {2.9f, -2.9f, 1e12f, -1e12f, std::nanf("")}) {
        analytics.trackEvent("c", "a", "l", value);
    }
    std::vector<std::string> values;
    for (const nlohmann::json& hit : hits()) {
        values.push_back(hit["&ev"]);
    }
    EXPECT_EQ(values, (std::vector<std::string>{"2", "-2", "2147483647", "-2147483648", "0"}));
}

TEST_F(AnalyticsTest, TheFactoryMakesGoogleOnlyForTypeZero) {
    EXPECT_NE(dynamic_cast<GoogleAnalytics*>(AnalyticsFactory::create(0).get()), nullptr);
    EXPECT_NE(dynamic_cast<NullAnalytics*>(AnalyticsFactory::create(1).get()), nullptr);
    // An unknown type still gives an object that can be called, not a null pointer.
    EXPECT_NE(dynamic_cast<NullAnalytics*>(AnalyticsFactory::create(7).get()), nullptr);
}

} // namespace
} // namespace dravlon
