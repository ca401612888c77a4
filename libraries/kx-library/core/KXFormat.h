#pragma once

#include <cstdarg>
#include <string>

namespace kx::core {

// The printf-style formatted text. A format the formatter cannot write gives
// the empty text and a line in the system log.
std::string format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string vformat(const char* format, va_list arguments) __attribute__((format(printf, 1, 0)));

}  // namespace kx::core
