#pragma once

#include <cmath>

namespace mcts::normalizer {

// Maps a points difference into (0, 1): 0.5 for a tie, towards 1 for a lead.
struct ApproxSigmoid {
    static float normalize(float difference) {
        return (1.0F + difference / (std::fabs(difference) + 1.0F)) / 2.0F;
    }
};

} // namespace mcts::normalizer
