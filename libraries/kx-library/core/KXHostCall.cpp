#include "libraries/kx-library/core/KXHostCall.h"

#include "libraries/kx-library/core/KXLogger.h"

namespace kx::core {

void logUnansweredHostCall(const char* what, const std::exception* failure) noexcept {
  try {
    if (failure != nullptr) {
      Logger::getSystemLogger().error("%s: the host side did not answer: %s", what, failure->what());
    } else {
      Logger::getSystemLogger().error("%s: the host side did not answer", what);
    }
  } catch (...) {
    // Nothing more can be told.
  }
}

}  // namespace kx::core
