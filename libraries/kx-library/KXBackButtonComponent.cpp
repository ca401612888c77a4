/*
 * Ties a keyboard listener to the time a component spends on its owner. `onAdd` registers it with
 * the owner's scene-graph priority, `onRemove` takes it out, and `listener_` being set marks the
 * state between the two. A call out of turn writes an assertion line and changes no listener.
 */
#include "libraries/kx-library/KXBackButtonComponent.h"

#include "libraries/kx-library/KXAssert.h"
#include "platform/stage/Director.h"
#include "platform/stage/Event.h"
#include "platform/stage/EventDispatcher.h"
#include "platform/stage/EventListenerKeyboard.h"
#include "platform/stage/Node.h"

namespace kx {

namespace {
constexpr const char* Source = "libraries/kx-library/KXBackButtonComponent";
}

BackButtonComponent* BackButtonComponent::create(Callback callback) {
    auto* component = new BackButtonComponent();
    if (!component->initWithCallback(std::move(callback))) {
        // Not yet autoreleased here, so a failed start has to be deleted by hand.
        delete component;
        return nullptr;
    }
    component->autorelease();
    return component;
}

BackButtonComponent::~BackButtonComponent() = default;

bool BackButtonComponent::initWithCallback(Callback callback) {
    if (!Component::init()) {
        return false;
    }
    callback_ = std::move(callback);
    return true;
}

void BackButtonComponent::onAdd() {
    Component::onAdd();
    if (listener_) {
        KX_ASSERTION_LINE(Source, "onAdd");
        return;
    }
    listener_ = stage::EventListenerKeyboard::create();
    // The listener holds a plain `this`, so it must leave the dispatcher before the component
    // goes.
    listener_->onKeyReleased = [this](stage::EventKeyboard::KeyCode key, stage::Event* event) {
        onKeyReleased(key, event);
    };
    stage::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_.get(),
                                                                                               getOwner());
}

void BackButtonComponent::onRemove() {
    Component::onRemove();
    if (!listener_) {
        KX_ASSERTION_LINE(Source, "onRemove");
        return;
    }
    stage::Director::getInstance()->getEventDispatcher()->removeEventListener(listener_.get());
    listener_.reset();
}

void BackButtonComponent::onKeyReleased(stage::EventKeyboard::KeyCode key, stage::Event* event) {
    // Returning without stopping the event leaves the key to other listeners.
    if (key != stage::EventKeyboard::KeyCode::Back || getOwner() == nullptr || !getOwner()->isRunning()) {
        return;
    }
    if (callback_) {
        callback_();
    }
    // The key counts as handled even when the callback is empty.
    event->stopPropagation();
}

} // namespace kx
