/*
 * Keeps one keyboard listener for a node and passes the back key's release to the virtual
 * `onBackButtonPressed`. The derived class must pair `registerListener` with `unregisterListener`,
 * because the destructor here does not take the listener out of the dispatcher.
 */
#include "libraries/kx-library/KXBackButtonListenerBase.h"

#include "libraries/kx-library/KXAssert.h"
#include "platform/stage/Director.h"
#include "platform/stage/Event.h"
#include "platform/stage/EventDispatcher.h"
#include "platform/stage/EventListenerKeyboard.h"
#include "platform/stage/Node.h"

namespace kx::detail {

namespace {
constexpr const char* Source = "libraries/kx-library/KXBackButtonListenerBase";
}

BackButtonListenerBase::~BackButtonListenerBase() = default;

void BackButtonListenerBase::registerListener(stage::Node* node) {
    // A second registration keeps the first listener and its node.
    if (listener_) {
        KX_ASSERTION_LINE(Source, "registerListener");
        return;
    }
    listener_ = stage::EventListenerKeyboard::create();
    // Both pointers are held plainly, so the listener must be removed while this object and the
    // node still exist.
    listener_->onKeyReleased = [this, node](stage::EventKeyboard::KeyCode key, stage::Event* event) {
        onKeyReleased(node, key, event);
    };
    stage::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_.get(), node);
}

void BackButtonListenerBase::onKeyReleased(stage::Node* node, stage::EventKeyboard::KeyCode key, stage::Event* event) {
    // Other keys, and a node that is not running, let the event travel on.
    if (key != stage::EventKeyboard::KeyCode::Back || !node->isRunning()) {
        return;
    }
    onBackButtonPressed();
    event->stopPropagation();
}

void BackButtonListenerBase::unregisterListener() {
    if (!listener_) {
        KX_ASSERTION_LINE(Source, "unregisterListener");
        return;
    }
    stage::Director::getInstance()->getEventDispatcher()->removeEventListener(listener_.get());
    listener_.reset();
}

} // namespace kx::detail
