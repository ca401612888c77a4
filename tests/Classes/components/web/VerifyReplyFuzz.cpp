// Any text as the web service's verify reply: reading it never crashes, and what it leaves in
// the configuration can be asked for.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Classes/components/web/Config.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    dravlon::Config* config = dravlon::Config::getInstance();
    config->onUpdate(std::string(reinterpret_cast<const char*>(data), size));
    const dravlon::AppVersion version = config->getAppVersion();
    for (const auto& [id, event] : version.events) {
        config->isAppEventReady(id);
    }
    for (const auto& [id, promotion] : version.promotions) {
        config->isAppPromoteReady(id);
    }
    return 0;
}
