#pragma once

#include <array>
#include <string>

namespace dravlon {

inline constexpr std::size_t StakeCount = 12;

// A chip amount in at most four significant digits and a unit letter: 1500 is "1.5K",
// 1234567 is "1.235M"; with `plusSign` a positive amount starts with "+" and zero is "±0".
std::string formatMoney(long long amount, bool plusSign = false);

// The twelve stakes, indexed by the chosen betting level.
std::array<long long, StakeCount> getBettingMoneys();

// The stake of the last chosen casino table, read from the stored betting level. A stored level
// outside the table writes the assertion line and gives the lowest stake.
long long getChosenStake();

// Chips plus a change, held at the bounds of the type instead of wrapping round.
long long addChips(long long chips, long long change);

// A computer seat's starting chips: the stake times a uniform draw of 30..70.
long long generateInitialMoney(long long stake);

}  // namespace dravlon
