#include <gtest/gtest.h>

#include "tests/engine/DealSoak.h"

namespace engine::thirteen {
namespace {

// Random deals to the end in each point mode; the soak checks the rules'
// invariants after every move and deal, the tally that it met their cases.
TEST(StateSoakTest, TenThousandRandomScoreDeals) {
    const test::SoakTally tally = test::soakDeals(PointMode::Score, 10000, 1);
    EXPECT_EQ(tally.deals, 10000u);
    EXPECT_GT(tally.instantWins, 0u);
    EXPECT_GT(tally.frozenDeals, 0u);
    EXPECT_GT(tally.chops, 0u);
    EXPECT_GT(tally.twoFrozenDeals, 0u);
    EXPECT_GT(tally.compensations, 0u);
}

TEST(StateSoakTest, TenThousandRandomCasinoDeals) {
    const test::SoakTally tally = test::soakDeals(PointMode::Casino, 10000, 100001);
    EXPECT_EQ(tally.deals, 10000u);
    EXPECT_GT(tally.instantWins, 0u);
    EXPECT_GT(tally.frozenDeals, 0u);
    EXPECT_GT(tally.chops, 0u);
    EXPECT_GT(tally.twoFrozenDeals, 0u);
    EXPECT_GT(tally.compensations, 0u);
}

} // namespace
} // namespace engine::thirteen
