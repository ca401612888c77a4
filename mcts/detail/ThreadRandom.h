#pragma once

#include <random>

namespace mcts::detail {

// One generator per thread, seeded once from the system's random device, so
// that parallel searches never share a generator.
inline std::mt19937& threadShuffleEngine() {
    thread_local std::mt19937 engine = [] {
        std::random_device device("/dev/urandom");
        return std::mt19937(device());
    }();
    return engine;
}

} // namespace mcts::detail
