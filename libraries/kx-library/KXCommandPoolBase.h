#pragma once

#include <string>
#include <vector>

namespace kx::detail {

/// Commands of the console: a pool runs the first of its commands whose pattern the words match.
class CommandPoolBase {
public:
    CommandPoolBase() = default;
    virtual ~CommandPoolBase() = default;
    CommandPoolBase(const CommandPoolBase&) = delete;
    CommandPoolBase& operator=(const CommandPoolBase&) = delete;

    /// True when a command ran.
    virtual bool process(const std::vector<std::string>& words) = 0;
};

} // namespace kx::detail
