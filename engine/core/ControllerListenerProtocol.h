#pragma once

namespace engine::core {

class ControllerManager;

// Gives every table object that follows the rules engine its way to the
// controller manager.
class ControllerListenerProtocol {
public:
    virtual ~ControllerListenerProtocol() = default;

    ControllerManager& getControllerManager() const;
};

} // namespace engine::core
