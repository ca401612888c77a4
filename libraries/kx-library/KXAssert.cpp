#include "libraries/kx-library/KXAssert.h"

#include <cstdio>

namespace kx::detail {

namespace {
constexpr int kErrorPriority = 6;
constexpr const char* kAssertionTag = "stage_assert";
} // namespace

void writeAssertionLine(const char* source, const char* function, int line) {
    std::fprintf(stderr, "%d %s: %s function:%s line:%d\n", kErrorPriority, kAssertionTag, source, function, line);
}

} // namespace kx::detail
