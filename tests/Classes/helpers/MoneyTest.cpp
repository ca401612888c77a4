#include "Classes/helpers/Money.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/stage/Random.h"

namespace dravlon {
namespace {

TEST(MoneyTest, FormatsInFourDigitsAndAUnitLetter) {
    struct Case {
        long long amount;
        bool plus;
        const char* text;
    };
    const Case cases[] = {
        {0, false, "0"},
        {0, true, "±0"},
        {1, true, "+1"},
        {999, false, "999"},
        {1000, false, "1K"},
        {1500, false, "1.5K"},
        {2000, true, "+2K"},
        {-2000, false, "-2K"},
        {-2000, true, "-2K"},
        {50000, false, "50K"},
        {100000, false, "100K"},
        {123456, false, "123.4K"},
        // Cut after the three-decimal formatting, not rounded.
        {999999, false, "999.9K"},
        {1000000, false, "1M"},
        {1234567, false, "1.235M"},
        // Rounded up to a whole thousand of its unit: the next letter.
        {999999999, false, "1B"},
        {-999999999, false, "-1B"},
        {999999999999LL, true, "+1T"},
        {1000000000000000LL, false, "1Q"},
        {LLONG_MAX, false, "9223Q"},
        {LLONG_MIN, false, "-9223Q"},
    };
    for (const auto& [amount, plus, text] : cases) {
        EXPECT_EQ(formatMoney(amount, plus), text) << amount << (plus ? " with plus" : "");
    }
}

TEST(MoneyTest, TwelveStakesFromOneThousandToFiveMillion) {
    const std::array<long long, StakeCount> expected{1000,   5000,   10000,   20000,   50000,   70000,
                                                     100000, 200000, 500000, 1000000, 2000000, 5000000};
    EXPECT_EQ(getBettingMoneys(), expected);
}

TEST(MoneyTest, StartingChipsAreThirtyToSeventyStakes) {
    stage::Random::seed(7);
    bool sawLowest = false;
    bool sawHighest = false;
    for (int draw = 0; draw < 2000; ++draw) {
        const long long chips = generateInitialMoney(1000);
        ASSERT_GE(chips, 30000);
        ASSERT_LE(chips, 70000);
        ASSERT_EQ(chips % 1000, 0);
        sawLowest = sawLowest || chips == 30000;
        sawHighest = sawHighest || chips == 70000;
    }
    EXPECT_TRUE(sawLowest && sawHighest);
}

TEST(MoneyTest, ChipsAddUpAndHoldAtTheLimitsOfTheirType) {
    constexpr long long most = LLONG_MAX;
    constexpr long long least = LLONG_MIN;
    struct Case {
        long long chips;
        long long change;
        long long sum;
    };
    const Case cases[] = {{123456789, 60000, 123516789}, {5, -10, -5},          {most - 1, 1, most},
                          {most - 1, 2, most},          {most, most, most},     {least + 1, -2, least},
                          {least, least, least},        {most, least, -1},      {least, -1, least}};
    for (const Case& c : cases) {
        EXPECT_EQ(addChips(c.chips, c.change), c.sum) << c.chips << " + " << c.change;
    }
}

} // namespace
} // namespace dravlon
