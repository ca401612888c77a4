// Any text as JSON: reading never crashes, a value that reads writes JSON text that reads back,
// and from there writing and reading change nothing more. (One round may still turn a double
// -0 into the integer 0, as JSON reads "-0" as an integer.)
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Classes/common/JSONUtils.h"

namespace {

std::string readAndWrite(const std::string& text) {
    const stage::Value value = JSONUtils::gI()->valueFromString(text);
    return value.isNull() ? std::string() : JSONUtils::gI()->JSONStringFromValue(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string written = readAndWrite(std::string(reinterpret_cast<const char*>(data), size));
    if (written.empty()) {
        return 0;
    }
    const std::string again = readAndWrite(written);
    if (again.empty() || readAndWrite(again) != again) {
        std::abort();
    }
    return 0;
}
