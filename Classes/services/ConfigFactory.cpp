/*
 * Builds the config service for a numeric type; callers passing other types must handle null.
 */
#include "Classes/services/ConfigFactory.h"

#include "Classes/services/NullConfig.h"

namespace dravlon {

std::unique_ptr<ConfigInterface> ConfigFactory::create(int type) {
    if (type == 0 || type == 1) {
        return std::make_unique<NullConfig>();
    }
    return nullptr;
}

} // namespace dravlon
