#pragma once

#include <functional>

#include "platform/stage/Component.h"
#include "platform/stage/EventKeyboard.h"
#include "platform/stage/EventListenerKeyboard.h"
#include "platform/stage/RefPtr.h"

namespace stage {
class Event;
} // namespace stage

namespace kx {

/// Runs a function when the back key is released while its owner is running and no node above it
/// took the key.
class BackButtonComponent : public stage::Component {
public:
    using Callback = std::function<void()>;

    static BackButtonComponent* create(Callback callback);
    ~BackButtonComponent() override;
    void onAdd() override;
    void onRemove() override;
    virtual bool initWithCallback(Callback callback);

private:
    BackButtonComponent() = default;
    void onKeyReleased(stage::EventKeyboard::KeyCode key, stage::Event* event);

    Callback callback_;
    stage::RefPtr<stage::EventListenerKeyboard> listener_;
};

} // namespace kx
