#pragma once

#include <functional>

namespace kx {

/// Holds one function and runs it once: on `invoke()`, or when the guard goes without having run.
class ScopeGuard {
public:
    explicit ScopeGuard(std::function<void()> function);
    ~ScopeGuard();
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;

    void invoke();

private:
    std::function<void()> function_;
};

} // namespace kx
