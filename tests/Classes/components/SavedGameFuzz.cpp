// Any text as a saved game: parsing never crashes, and a record that parses writes a text that
// parses back to the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Classes/components/GameData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    dravlon::GameData record;
    if (!record.parseThirteen(std::string(reinterpret_cast<const char*>(data), size))) {
        return 0;
    }
    const std::string written = record.toString();
    dravlon::GameData again;
    if (!again.parseThirteen(written) || again.toString() != written) {
        std::abort();
    }
    return 0;
}
