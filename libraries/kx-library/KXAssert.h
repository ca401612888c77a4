#pragma once

/// Writes the system's assertion line for a misuse inside the program; execution goes on.
/// `source` is the source path without extension, `function` the reporting function.
#define KX_ASSERTION_LINE(source, function) ::kx::detail::writeAssertionLine((source), (function), __LINE__)

namespace kx::detail {

void writeAssertionLine(const char* source, const char* function, int line);

} // namespace kx::detail
