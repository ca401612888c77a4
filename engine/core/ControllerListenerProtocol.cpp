/*
 * Routes listeners to the process-wide manager, keeping its full definition out of their header.
 */
#include "engine/core/ControllerListenerProtocol.h"

#include "engine/core/ControllerManager.h"

namespace engine::core {

ControllerManager& ControllerListenerProtocol::getControllerManager() const {
    return ControllerManager::getInstance();
}

} // namespace engine::core
