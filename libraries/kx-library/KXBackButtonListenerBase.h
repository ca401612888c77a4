#pragma once

#include "platform/stage/EventKeyboard.h"
#include "platform/stage/EventListenerKeyboard.h"
#include "platform/stage/RefPtr.h"

namespace stage {
class Event;
class Node;
} // namespace stage

namespace kx::detail {

/// Hears the release of the back key with the scene-graph priority of a node, so that the node
/// drawn on top hears it first, and stops the event once handled.
class BackButtonListenerBase {
public:
    BackButtonListenerBase() = default;
    virtual ~BackButtonListenerBase();
    BackButtonListenerBase(const BackButtonListenerBase&) = delete;
    BackButtonListenerBase& operator=(const BackButtonListenerBase&) = delete;

    virtual void onBackButtonPressed() = 0;

protected:
    void registerListener(stage::Node* node);
    void onKeyReleased(stage::Node* node, stage::EventKeyboard::KeyCode key, stage::Event* event);
    void unregisterListener();

private:
    stage::RefPtr<stage::EventListenerKeyboard> listener_;
};

} // namespace kx::detail
