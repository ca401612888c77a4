#include "libraries/kx-library/KXScopeGuard.h"

#include <utility>

namespace kx {

ScopeGuard::ScopeGuard(std::function<void()> function) : function_(std::move(function)) {}

ScopeGuard::~ScopeGuard() {
    invoke();
}

void ScopeGuard::invoke() {
    // Taken out first, so that a call made from inside the function does not run it again.
    std::function<void()> function = std::exchange(function_, nullptr);
    if (function) {
        function();
    }
}

} // namespace kx
