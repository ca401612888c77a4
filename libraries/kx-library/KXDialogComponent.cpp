/*
 * Creates the component under a fixed name and forwards pause and resume to callbacks, either of
 * which may be left unset.
 */
#include "libraries/kx-library/KXDialogComponent.h"

namespace kx::dialog {

DialogComponent* DialogComponent::create() {
    auto* component = new DialogComponent();
    if (!component->init()) {
        delete component;
        return nullptr;
    }
    component->autorelease();
    return component;
}

bool DialogComponent::init() {
    if (!Component::init()) {
        return false;
    }
    // The dialog tree looks the component up by this name; under another name its node would be
    // paused like the rest.
    setName(DefaultName);
    return true;
}

void DialogComponent::pause(Dialog* dialog) {
    if (pauseCallback_) {
        pauseCallback_(dialog);
    }
}

void DialogComponent::resume(Dialog* dialog) {
    if (resumeCallback_) {
        resumeCallback_(dialog);
    }
}

} // namespace kx::dialog
