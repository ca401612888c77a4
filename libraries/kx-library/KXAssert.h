#pragma once

/// Writes the system's assertion line (error priority, the engine's assertion tag) for a misuse
/// inside the program; execution goes on. `source` is the source path without extension.
#define KX_ASSERTION_LINE(source, function) ::kx::detail::writeAssertionLine((source), (function), __LINE__)

namespace kx::detail {

inline constexpr const char* kAssertionTag = "stage_assert";

void writeAssertionLine(const char* source, const char* function, int line);

} // namespace kx::detail
