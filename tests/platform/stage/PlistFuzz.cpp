// Any text as a property list: reading never crashes, whatever its nesting, and a dictionary
// that reads describes itself.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/stage/PlistReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const stage::ValueMap map = stage::PlistReader::readDictionary(text, "fuzz.plist");
    stage::Value(map).getDescription();
    stage::PlistReader::readArray(text, "fuzz.plist");
    return 0;
}
