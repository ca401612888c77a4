/*
 * Returns null for every type, so callers must manage without a service.
 */
#include "Classes/services/MessageFactory.h"

namespace dravlon {

std::unique_ptr<MessageInterface> MessageFactory::create(int) {
    return nullptr;
}

} // namespace dravlon
