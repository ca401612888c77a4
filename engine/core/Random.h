#pragma once

#include <cstdint>
#include <iterator>
#include <random>
#include <utility>

namespace engine::core {

// Uniform integers and shuffles written out here rather than taken from
// <random> and <algorithm>: the standard fixes the output of std::minstd_rand
// and std::mt19937 but not that of its distributions or of std::shuffle, and
// a deal from a seed must be the same on every platform.

// A uniform integer in [low, high], by rejection so that no value is favoured.
template <typename Engine>
std::uint32_t uniformInt(Engine& engine, std::uint32_t low, std::uint32_t high) {
    if constexpr (Engine::max() - Engine::min() < 0xFFFFFFFFu) {
        // The same draw in 32-bit arithmetic, whose division is the cheaper
        // (a playout draws once per move). A span that does not fit is wider
        // than the engine's range, as the 64-bit form below handles.
        if (high - low < 0xFFFFFFFFu) {
            const std::uint32_t span = high - low + 1;
            const std::uint32_t range = static_cast<std::uint32_t>(Engine::max() - Engine::min()) + 1;
            const std::uint32_t limit = range - range % span;
            std::uint32_t value;
            do {
                value = static_cast<std::uint32_t>(engine() - Engine::min());
            } while (value >= limit);
            return low + value % span;
        }
    }
    const std::uint64_t span = std::uint64_t{high} - low + 1;
    const std::uint64_t range = std::uint64_t{Engine::max() - Engine::min()} + 1;
    const std::uint64_t limit = range - range % span;
    std::uint64_t value;
    do {
        value = std::uint64_t{engine() - Engine::min()};
    } while (value >= limit);
    return static_cast<std::uint32_t>(low + value % span);
}

// Fisher-Yates from the back: every permutation equally likely.
template <typename RandomIt, typename Engine>
void shuffle(RandomIt first, RandomIt last, Engine& engine) {
    const auto count = std::distance(first, last);
    for (auto i = count - 1; i > 0; --i) {
        const auto j = uniformInt(engine, 0, static_cast<std::uint32_t>(i));
        using std::swap;
        swap(first[i], first[j]);
    }
}

// A seed for std::minstd_rand from the system's random device: 1..2147483646.
inline std::uint32_t getSystemSeed() {
    std::random_device device("/dev/urandom");
    const std::uint32_t seed = static_cast<std::uint32_t>(device()) % 2147483647u;
    return seed == 0 ? 1 : seed;
}

} // namespace engine::core
