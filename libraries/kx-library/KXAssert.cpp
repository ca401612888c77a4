/*
 * Writes one error-priority log line naming the source, function and line given, then returns
 * normally.
 */
#include "libraries/kx-library/KXAssert.h"

#include "platform/android/AndroidLog.h"

namespace kx::detail {

void writeAssertionLine(const char* source, const char* function, int line) {
    stage::androidLogPrint(stage::LogError, kAssertionTag, "%s function:%s line:%d", source, function, line);
}

} // namespace kx::detail
