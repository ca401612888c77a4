#pragma once

namespace engine::thirteen {

// How a deal is scored: a score match (`points::ScorePoints`) or a casino
// match (`points::CasinoPoints`, every point worth the chosen stake).
enum class PointMode : int {
    Score = 0,
    Casino = 1,
};

} // namespace engine::thirteen
