#include "Classes/agents/DailyRewardManager.h"

#include <gtest/gtest.h>

#include "tests/Classes/agents/FakeStore.h"

namespace dravlon {
namespace {

class DailyRewardManagerTest : public ::testing::Test {
protected:
    DailyRewardManagerTest() {
        store.now = 1'700'000'000;
        manager.setClock([this] { return store.now; });
    }
    ~DailyRewardManagerTest() override {
        manager.setClock(systemSeconds);
        manager.setDialogOpener(nullptr);
    }

    void claimedSecondsAgo(long long seconds, int claims = 1) {
        store.put(38, "0");
        store.put(39, std::to_string(claims));
        store.put(40, std::to_string(store.now - seconds));
    }

    FakeStore store;
    DailyRewardManager& manager = DailyRewardManager::getInstance();
};

TEST_F(DailyRewardManagerTest, FirstClaimOfASeriesIsAlwaysOffered) { EXPECT_TRUE(manager.canShow()); }

TEST_F(DailyRewardManagerTest, OfferedADayAfterTheLastClaim) {
    struct Case {
        long long secondsAgo;
        bool offered;
    };
    const Case cases[] = {{0, false}, {86399, false}, {86400, true}, {172800, true}};
    for (const auto& [secondsAgo, offered] : cases) {
        claimedSecondsAgo(secondsAgo);
        EXPECT_EQ(manager.canShow(), offered) << secondsAgo;
    }
}

// The first opening ever clears the first-claim flag whether or not the player claims; the
// last-claim time is then only its default, "now".
TEST_F(DailyRewardManagerTest, APlayerWhoHasNeverClaimedIsOffered) {
    for (const long long secondsAgo : {0LL, 5LL, -86400LL}) {
        claimedSecondsAgo(secondsAgo, 0);
        EXPECT_TRUE(manager.canShow()) << secondsAgo;
    }
    store.put(38, "0");
    store.values.erase("39");
    store.values.erase("40");
    EXPECT_TRUE(manager.canShow());
}

// A claim made with the clock set forward, then the clock set back: claimed now, so the next
// claim is a day away, and the clock can be turned forward and back again without paying twice.
TEST_F(DailyRewardManagerTest, ALastClaimInTheFutureCountsAsAClaimMadeNow) {
    for (const long long ahead : {1LL, 86400LL, 10LL * 86400}) {
        SCOPED_TRACE(ahead);
        claimedSecondsAgo(-ahead);
        EXPECT_FALSE(manager.canShow());
        EXPECT_EQ(store.values["40"], std::to_string(store.now)) << "stored as claimed now";
        const long long start = store.now;
        store.now = start + 86399;
        EXPECT_FALSE(manager.canShow());
        store.now = start + 86400;
        EXPECT_TRUE(manager.canShow()) << "a day at most";
        store.now = start;
    }
}

TEST_F(DailyRewardManagerTest, WithoutAnOpenerTryShowOpensNothingAndClaimsNothing) {
    claimedSecondsAgo(86400);
    const auto before = store.values;
    manager.tryShow();
    EXPECT_EQ(store.values, before);
    EXPECT_TRUE(manager.canShow());
}

TEST_F(DailyRewardManagerTest, TryShowOpensTheDialogOnlyWhenOffered) {
    int opened = 0;
    manager.setDialogOpener([&opened] { ++opened; });
    claimedSecondsAgo(86399);
    manager.tryShow();
    EXPECT_EQ(opened, 0);
    claimedSecondsAgo(86400);
    manager.tryShow();
    EXPECT_EQ(opened, 1);
}

} // namespace
} // namespace dravlon
