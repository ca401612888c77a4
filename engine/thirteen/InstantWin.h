#pragma once

namespace engine::thirteen {

// The kinds of hand that win a deal as soon as it is dealt.
enum class InstantWin : int {
    None = 0,
    FourThrees = 1,
    ThreeSequentialPairs = 2,
    DragonHead = 3,
    SixPairs = 4,
    FiveSequentialPairs = 5,
    SixSequentialPairs = 6,
    FourTriples = 7,
    TwoFoaks = 8,
    FourTwos = 9,
    SameColors = 10,
};

} // namespace engine::thirteen
