#include "libraries/kx-library/core/KXFormat.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "libraries/kx-library/core/KXLogger.h"

namespace kx::core {

std::string vformat(const char* format, va_list arguments) {
  if (format == nullptr) {
    return {};
  }
  std::vector<char> buffer(std::strlen(format) * 2);
  for (;;) {
    // Every try consumes its argument list, so each one gets a fresh copy.
    va_list attempt;
    va_copy(attempt, arguments);
    const int length = std::vsnprintf(buffer.data(), buffer.size(), format, attempt);
    va_end(attempt);
    if (length < 0) {
      Logger::getSystemLogger().error("%s: can not format \"%s\"", __PRETTY_FUNCTION__, format);
      return {};
    }
    if (static_cast<size_t>(length) < buffer.size()) {
      return std::string(buffer.data(), static_cast<size_t>(length));
    }
    buffer.resize(static_cast<size_t>(length) + 1);
  }
}

std::string format(const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  std::string text = vformat(format, arguments);
  va_end(arguments);
  return text;
}

}  // namespace kx::core
