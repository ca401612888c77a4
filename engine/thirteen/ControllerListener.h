#pragma once

#include <memory>

#include "engine/core/ControllerListenerProtocol.h"
#include "engine/core/StateListenerList.h"

namespace engine::thirteen {

// Base of every table object that follows the state events. The object adds
// its listeners to its own list in `registerEvents` and clears the list in
// `unregisterEvents`; destroying the object unregisters everything.
class ControllerListener : public core::ControllerListenerProtocol {
public:
    ControllerListener();
    ControllerListener(const ControllerListener&) = delete;
    ControllerListener& operator=(const ControllerListener&) = delete;
    ~ControllerListener() override;

    virtual void registerEvents() = 0;
    virtual bool isRegistered() const = 0;
    virtual void unregisterEvents() = 0;

protected:
    core::StateListenerList& getListeners() const { return *listeners_; }

private:
    std::unique_ptr<core::StateListenerList> listeners_;
};

} // namespace engine::thirteen
