#pragma once

namespace engine::thirteen {

// A seat's result in one deal; None while it still plays.
enum class PlayerRanking : int {
    None = 0,
    First = 1,
    Second = 2,
    Third = 3,
    Fourth = 4,
    InstantWinner = 5,
    InstantLoser = 6,
    FirstWithFrozen = 7,
    Frozen = 8,
    Compensating = 9,
};

} // namespace engine::thirteen
