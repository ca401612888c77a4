/*
 * Drives the rules of the rating prompt with a clock and a store held in memory. A start of the
 * app is a reset followed by initialize on the same store, so only stored data passes from one
 * start to the next. In that store 22 counts the starts of a version, 17 holds the version code,
 * 23 the time from which the wait runs and 24 the answer.
 */
#include "Classes/agents/AppRateManager.h"

#include <gtest/gtest.h>

#include "platform/stage/Log.h"
#include "tests/Classes/agents/FakePlatformHost.h"
#include "tests/Classes/agents/FakeStore.h"
#include "tests/libraries/kx-library/LogRecorder.h"

namespace dravlon {
namespace {

constexpr long long Day = 86400;

class AppRateManagerTest : public ::testing::Test {
protected:
    AppRateManagerTest() {
        store.now = 1'700'000'000;
        manager.setClock([this] { return store.now; });
        manager.reset();
    }
    // The manager outlives the fixture, so the clock that captures this and an opener that may
    // capture a test's locals must both be taken out.
    ~AppRateManagerTest() override {
        manager.setClock(systemSeconds);
        manager.setDialogOpener(nullptr);
        manager.reset();
    }

    // One start of the app, `seconds` after the previous one.
    void startAfter(long long seconds) {
        store.now += seconds;
        manager.reset();
        manager.initialize();
    }

    FakeStore store;
    // Gives version code "1" until a test changes it.
    InstalledPlatform platform;
    AppRateManager& manager = AppRateManager::getInstance();
};

TEST_F(AppRateManagerTest, AsksFromTheThirdStartOfAVersionADayAfterItsFirst) {
    startAfter(0);
    EXPECT_EQ(store.values["22"], "1");
    EXPECT_EQ(store.values["17"], "1");
    EXPECT_FALSE(manager.canShow());
    // A full day has passed, but this is only the second start.
    startAfter(Day);
    EXPECT_FALSE(manager.canShow());
    startAfter(-1);  // the third start, 86399 s after the first
    EXPECT_FALSE(manager.canShow());
    // The limit is inclusive: three starts and exactly 86400 s are enough.
    store.now += 1;
    EXPECT_TRUE(manager.canShow());
}

TEST_F(AppRateManagerTest, RemindLaterWaitsTwoDays) {
    for (int start = 0; start < 3; ++start) {
        startAfter(Day);
    }
    manager.setRate(AppRate::RemindLater);
    EXPECT_EQ(store.values["23"], std::to_string(store.now));
    // One second short of the wait: 172799 s after the answer is too early, 172800 s is enough.
    store.now += 2 * Day - 1;
    EXPECT_FALSE(manager.canShow());
    store.now += 1;
    EXPECT_TRUE(manager.canShow());
}

TEST_F(AppRateManagerTest, NeverAfterARatingOrARefusalUntilTheVersionChanges) {
    for (const AppRate answer : {AppRate::Rated, AppRate::Declined}) {
        for (int start = 0; start < 3; ++start) {
            startAfter(Day);
        }
        manager.setRate(answer);
        // Ten days exceed both waiting times, so only the stored answer can hold the prompt back.
        startAfter(10 * Day);
        EXPECT_FALSE(manager.canShow());

        // The code grows from "1" to "11" and then "111", so each round ends on a version not seen
        // before, with answer, count and time started afresh.
        platform.host->versionCode = platform.host->versionCode + "1";
        startAfter(0);
        EXPECT_EQ(store.values["24"], "0");
        EXPECT_EQ(store.values["22"], "1");
        EXPECT_EQ(store.values["23"], std::to_string(store.now));
    }
}

TEST_F(AppRateManagerTest, TryShowOpensThePromptOnlyWhenItMayShow) {
    int opened = 0;
    manager.setDialogOpener([&opened] { ++opened; });
    startAfter(0);
    manager.tryShow();
    EXPECT_EQ(opened, 0);
    startAfter(Day);
    startAfter(Day);
    manager.tryShow();
    EXPECT_EQ(opened, 1);
}

TEST_F(AppRateManagerTest, WithoutAnOpenerTryShowOpensNothingAndRecordsNoAnswer) {
    for (int start = 0; start < 3; ++start) {
        startAfter(Day);
    }
    const auto before = store.values;
    manager.tryShow();
    EXPECT_EQ(store.values, before);
    EXPECT_TRUE(manager.canShow());
}

TEST_F(AppRateManagerTest, MisuseWritesAssertionLinesAndGoesOn) {
    LogRecorder log;
    manager.canShow();
    EXPECT_TRUE(log.contains(stage::Log::AssertTag, "function:canShow"));
    manager.setRate(AppRate::Declined);
    EXPECT_TRUE(log.contains(stage::Log::AssertTag, "function:setRate"));
    EXPECT_EQ(store.values["24"], "3");
    manager.initialize();
    // The repeated call must not count as another start, so 22 stays at "1".
    manager.initialize();
    EXPECT_TRUE(log.contains(stage::Log::AssertTag, "function:initialize"));
    EXPECT_EQ(store.values["22"], "1");
}

} // namespace
} // namespace dravlon
