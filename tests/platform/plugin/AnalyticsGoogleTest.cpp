/*
 * Checks what AnalyticsGoogle appends to its log file and what it hands to its post function. The
 * fixture gives each test an empty directory named after it and replaces posting with a lambda
 * that records the URL and body, so no request is sent. A test adjusts settings_ first, then
 * builds the plug-in from it, and reads the hits back as one JSON object per line.
 */
#include "platform/plugin/AnalyticsGoogle.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace stage::plugin {
namespace {

class AnalyticsGoogleTest : public testing::Test {
protected:
    void SetUp() override {
        directory_ = std::filesystem::temp_directory_path() /
                     ("analytics-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Hits are appended, so a log left by an interrupted run would add to the counts.
        std::filesystem::remove_all(directory_);
        std::filesystem::create_directories(directory_);
        settings_.logFilePath = (directory_ / "analytics-hits.log").string();
        settings_.post = [this](const std::string& url, const std::string& body) { posts_.push_back(url + " " + body); };
    }
    void TearDown() override { std::filesystem::remove_all(directory_); }

    // A missing file gives an empty list, while a line that is not complete JSON makes parse throw
    // and fails the test.
    std::vector<nlohmann::json> loggedHits() const {
        std::vector<nlohmann::json> hits;
        std::ifstream log(settings_.logFilePath);
        for (std::string line; std::getline(log, line);) {
            hits.push_back(nlohmann::json::parse(line));
        }
        return hits;
    }

    static void send(AnalyticsGoogle& analytics, PluginParam::StringMap hit) {
        analytics.callFuncWithParam("sendHit", {PluginParam(std::move(hit))});
    }

    std::filesystem::path directory_;
    AnalyticsGoogleSettings settings_;
    std::vector<std::string> posts_;
};

TEST_F(AnalyticsGoogleTest, AppendsEachHitWithItsTrackerAsOneLine) {
    AnalyticsGoogle analytics(settings_);
    send(analytics, {{"&t", "event"}}); // no tracker yet: dropped
    analytics.callFuncWithParam("configureTracker", {PluginParam("UA-1")});
    analytics.callFuncWithParam("setParameter", {PluginParam("&cd"), PluginParam("Home scene")});
    send(analytics, {{"&t", "screenview"}});
    send(analytics, {{"&t", "event"}, {"&ec", "game_end"}, {"&ev", "3"}});

    const std::vector<nlohmann::json> hits = loggedHits();
    ASSERT_EQ(hits.size(), 2u);
    // Compares the whole object, so an extra key would fail too. The hit was sent with &t alone;
    // &cd and &tid were added from the tracker.
    EXPECT_EQ(hits[0], (nlohmann::json{{"&t", "screenview"}, {"&cd", "Home scene"}, {"&tid", "UA-1"}}));
    EXPECT_EQ(hits[1]["&ev"], "3");
    EXPECT_EQ(hits[1]["&cd"], "Home scene"); // tracker parameters ride on later hits
    EXPECT_TRUE(posts_.empty());             // no endpoint: nothing leaves the machine
}

TEST_F(AnalyticsGoogleTest, PostsOneRequestPerHitOnlyWithAnEndpoint) {
    settings_.endpoint = "http://127.0.0.1:9/collect";
    settings_.clientId = "c 1";
    AnalyticsGoogle analytics(settings_);
    analytics.callFuncWithParam("configureTracker", {PluginParam("UA-1")});
    send(analytics, {{"&t", "event"}, {"&ea", "a&b"}});
    // A dry run still logs the hit but does not post it, hence two logged lines and one post
    // below.
    analytics.callFuncWithParam("setDryRun", {PluginParam(true)});
    send(analytics, {{"&t", "event"}});

    ASSERT_EQ(posts_.size(), 1u);
    // Values are percent-encoded: the space in "c 1" becomes %20 and the & in "a&b" becomes %26,
    // as a bare & would start a new parameter.
    EXPECT_EQ(posts_[0], "http://127.0.0.1:9/collect v=1&cid=c%201&ea=a%26b&t=event&tid=UA-1");
    EXPECT_EQ(loggedHits().size(), 2u);
}

} // namespace
} // namespace stage::plugin
