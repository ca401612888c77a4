/*
 * Formats chip amounts and supplies the stakes and the arithmetic on chips. For display, an amount
 * is divided down to its unit, written with three decimals, cut to four digits and then given its
 * letter and sign. The stakes come from one fixed table, which the stored betting level indexes.
 */
#include "Classes/helpers/Money.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>

#include "Classes/components/StoredData.h"
#include "libraries/kx-library/KXAssert.h"
#include "libraries/kx-library/KXDataInfo.h"

#include "platform/stage/Random.h"

namespace dravlon {
namespace {

constexpr const char* Source = "Classes/helpers/Money";
constexpr double UnitStep = 1000.0;
constexpr int MaxShownDigits = 4;
// LargestUnit is the last index of this array, so the two must change together.
constexpr const char* UnitLetters[] = {"", "K", "M", "B", "T", "Q"};
constexpr int LargestUnit = 5;

constexpr double StakeTable[StakeCount] = {1000,   5000,   10000,   20000,   50000,   70000,
                                           100000, 200000, 500000, 1000000, 2000000, 5000000};

constexpr long long LeastStartingStakes = 30;
constexpr long long MostStartingStakes = 70;

std::string fixedThreeDecimals(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", value);
    return text;
}

int countDigits(const std::string& text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }));
}

// Digits are cut, not rounded: "12.345" becomes "12.34". Zeros are stripped only behind a decimal
// point, so "100.000" is cut to "100.0" and ends as "100". The integer part has at most four
// digits even for the largest amount ("9223.372" in the last unit), so the cutting never reaches
// it.
std::string shortenDigits(std::string text) {
    while (countDigits(text) > MaxShownDigits) {
        text.pop_back();
    }
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') {
            text.pop_back();
        }
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    return text;
}

// The magnitude scaled into its unit, written with three decimals. A value that the formatting
// rounds up to a whole 1000 of its unit is shown in the next unit ("1B", not "1000M").
std::string scaledMagnitude(double magnitude, int& unit) {
    unit = 0;
    while (magnitude >= UnitStep && unit < LargestUnit) {
        magnitude /= UnitStep;
        ++unit;
    }
    std::string text = fixedThreeDecimals(magnitude);
    // 999999999 scales to 999.999999 M, which prints as "1000.000"; dividing once more prints
    // "1.000" in B. Amounts below 1000 are whole and cannot round up, and the last unit has no
    // successor.
    if (unit > 0 && unit < LargestUnit && std::stod(text) >= UnitStep) {
        ++unit;
        text = fixedThreeDecimals(magnitude / UnitStep);
    }
    return text;
}

}  // namespace

std::string formatMoney(long long amount, bool plusSign) {
    if (amount == 0) {
        return plusSign ? "±0" : "0";
    }
    // Through double, so that the most negative amount has a magnitude too.
    const double magnitude = std::fabs(static_cast<double>(amount));
    int unit = 0;
    std::string text = shortenDigits(scaledMagnitude(magnitude, unit));
    // Added after the shortening, which expects the text to end in digits.
    text.append(UnitLetters[unit]);
    if (amount < 0) {
        return "-" + text;
    }
    return plusSign ? "+" + text : text;
}

std::array<long long, StakeCount> getBettingMoneys() {
    std::array<long long, StakeCount> stakes{};
    for (std::size_t index = 0; index < StakeCount; ++index) {
        // The table holds whole numbers that a double represents exactly, so the cast loses
        // nothing.
        stakes[index] = static_cast<long long>(StakeTable[index]);
    }
    return stakes;
}

long long getChosenStake() {
    const auto stakes = getBettingMoneys();
    const unsigned level = kx::get<data::BettingLevel>();
    if (level >= stakes.size()) {
        KX_ASSERTION_LINE(Source, "getChosenStake");
        return stakes.front();
    }
    return stakes[level];
}

long long addChips(long long chips, long long change) {
    long long sum = 0;
    if (!__builtin_add_overflow(chips, change, &sum)) {
        return sum;
    }
    // A sum can overflow only when both operands have the same sign, so the sign of the change
    // tells which bound was passed.
    return change > 0 ? std::numeric_limits<long long>::max() : std::numeric_limits<long long>::min();
}

// Both ends of the draw are included: a stake of 1000 gives 30000 to 70000 in steps of 1000.
long long generateInitialMoney(long long stake) {
    std::uniform_int_distribution<long long> stakes(LeastStartingStakes, MostStartingStakes);
    return stake * stakes(stage::Random::engine());
}

}  // namespace dravlon
