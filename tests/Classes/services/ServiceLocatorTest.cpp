/*
 * Checks what the service locator hands out before, during and after a registration. Ads and
 * config fall back to null services, audio and message to a null pointer, and analytics calls go
 * to every registered back-end. The small classes here make this visible by writing to a list or
 * counter that belongs to the test. The locator is shared by all tests, so the fixture empties it
 * after each one.
 */
#include "Classes/services/ServiceLocator.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/services/NullAds.h"
#include "Classes/services/NullConfig.h"

namespace dravlon {
namespace {

// An analytics back-end that writes what it hears to a shared list.
class RecordingAnalytics : public AnalyticsInterface {
public:
    // Holds the list by reference, so the list must outlive the registration. Several back-ends
    // can share one list, which is how their order is seen.
    RecordingAnalytics(std::string name, std::vector<std::string>& heard) : name_(std::move(name)), heard_(heard) {}
    void trackScreen(const std::string& screen) const override { heard_.push_back(name_ + " screen " + screen); }
    void trackEvent(const std::string& category, const std::string&, const std::string&, float value) const override {
        // The value is cut to an int, so that -1.0f is written as "-1" and not with six decimals.
        heard_.push_back(name_ + " event " + category + " " + std::to_string(static_cast<int>(value)));
    }
    void trackEcommerce(const std::string&, const std::string&, const std::string&, float, bool) const override {
        heard_.push_back(name_ + " ecommerce");
    }
    void trackGameStart(const std::string& action, const std::string&) const override {
        heard_.push_back(name_ + " start " + action);
    }
    void trackGameEnd(const std::string& action, const std::string&, int) const override {
        heard_.push_back(name_ + " end " + action);
    }

private:
    std::string name_;
    std::vector<std::string>& heard_;
};

class CountedAds : public NullAds {
public:
    explicit CountedAds(int& destroyed) : destroyed_(destroyed) {}
    // Writes to the test's counter, so the object has to be destroyed before that counter goes out
    // of scope.
    ~CountedAds() override { ++destroyed_; }

private:
    int& destroyed_;
};

class ServiceLocatorTest : public ::testing::Test {
protected:
    void TearDown() override {
        ServiceLocator::deregisterAds();
        ServiceLocator::deregisterAnalytics();
        ServiceLocator::deregisterAudio();
        ServiceLocator::deregisterConfig();
        ServiceLocator::deregisterMessage();
    }
};

TEST_F(ServiceLocatorTest, AdsFallBackToOneNullService) {
    AdsInterface* ads = ServiceLocator::getAds();
    ASSERT_NE(dynamic_cast<NullAds*>(ads), nullptr);
    bool calledBack = false;
    // The null service has no ad to show, but it must still call back, and at once, or a caller
    // waiting for the ad to close would be stuck.
    ads->showInterstitialAd([&] { calledBack = true; });
    EXPECT_TRUE(calledBack);
    // The same object is returned again, so the fallback is not made anew for each call.
    EXPECT_EQ(ServiceLocator::getAds(), ads);
}

TEST_F(ServiceLocatorTest, RegisteringAdsDestroysThePreviousService) {
    int destroyed = 0;
    ServiceLocator::registerAds(std::make_unique<CountedAds>(destroyed));
    ServiceLocator::registerAds(std::make_unique<CountedAds>(destroyed));
    // Only the first service is gone: the second registration destroyed it and now owns the slot.
    EXPECT_EQ(destroyed, 1);
    // This cannot be left to TearDown, which runs after the local counter has ended, while the
    // destructor still adds to it.
    ServiceLocator::deregisterAds();
    EXPECT_EQ(destroyed, 2);
}

TEST_F(ServiceLocatorTest, AnalyticsCallsReachEveryBackEndInOrder) {
    std::vector<std::string> heard;
    ServiceLocator::registerAnalytics(std::make_unique<RecordingAnalytics>("a", heard));
    ServiceLocator::registerAnalytics(std::make_unique<RecordingAnalytics>("b", heard));
    // Both back-ends are reached through this one pointer. Each call visits a and then b before
    // the next call starts, so the entries come in pairs.
    const AnalyticsInterface* analytics = ServiceLocator::getAnalytics();
    analytics->trackScreen("Home scene");
    analytics->trackEvent("Home scene", "Score button", "", -1.0f);
    analytics->trackEcommerce("x", "y", "z", 1.0f, true);
    analytics->trackGameStart("casino", "3");
    analytics->trackGameEnd("score", "", 2);
    EXPECT_EQ(heard, (std::vector<std::string>{"a screen Home scene", "b screen Home scene",
                                               "a event Home scene -1", "b event Home scene -1", "a ecommerce",
                                               "b ecommerce", "a start casino", "b start casino", "a end score",
                                               "b end score"}));

    ServiceLocator::deregisterAnalytics();
    heard.clear();
    // Without back-ends the locator still returns an object that can be called, and the call
    // reaches nobody.
    ServiceLocator::getAnalytics()->trackScreen("Game scene");
    EXPECT_TRUE(heard.empty());
}

TEST_F(ServiceLocatorTest, AudioAndMessageStayNullAndConfigHasDefaults) {
    EXPECT_EQ(ServiceLocator::getAudio(), nullptr);
    EXPECT_EQ(ServiceLocator::getMessage(), nullptr);
    ConfigInterface* config = ServiceLocator::getConfig();
    ASSERT_NE(dynamic_cast<NullConfig*>(config), nullptr);
    EXPECT_EQ(ServiceLocator::getConfig(), config);
    // Message has no fallback, so the getter returns null until a service is registered.
    ServiceLocator::registerMessage(std::make_unique<MessageInterface>());
    EXPECT_NE(ServiceLocator::getMessage(), nullptr);
}

} // namespace
} // namespace dravlon
