#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

namespace engine::thirteen {

// The settings of one computer decision.
struct Parameter {
    static constexpr unsigned TaskCount = 4;
    static constexpr unsigned IterationCount = 50000;

    std::int64_t duration = 1;  // milliseconds: the search budget
    unsigned taskCount = TaskCount;
    unsigned treeCount = 1;     // trees per task
    unsigned iterationCount = IterationCount;
    // Empty in the game. When set, it hears one line per tree and the
    // failures of the search, from the search's own threads.
    std::function<void(const std::string&)> logger;

    // The game's settings for a budget: four tasks, budget^0.35 trees each
    // (a longer budget gives both more trees and more time per tree).
    static Parameter forBudget(std::int64_t budget) {
        Parameter parameter;
        parameter.duration = budget;
        parameter.treeCount = budget > 0 ? static_cast<unsigned>(std::pow(static_cast<double>(budget), 0.35)) : 0;
        return parameter;
    }
};

} // namespace engine::thirteen
