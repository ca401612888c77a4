#pragma once

#include <chrono>
#include <functional>

namespace dravlon {

// The current time in whole seconds since the Unix epoch, as the agents read it; tests give
// their own.
using AgentClock = std::function<long long()>;

inline long long systemSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace dravlon
