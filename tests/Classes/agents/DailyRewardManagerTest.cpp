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

    void claimedSecondsAgo(long long seconds) {
        store.put(38, "0");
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
    // A claim in the future comes from a clock set back: offered rather than locked out.
    const Case cases[] = {{0, false}, {86399, false}, {86400, true}, {172800, true}, {-1, true}, {-86400, true}};
    for (const auto& [secondsAgo, offered] : cases) {
        claimedSecondsAgo(secondsAgo);
        EXPECT_EQ(manager.canShow(), offered) << secondsAgo;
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
