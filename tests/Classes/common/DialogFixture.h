#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes/services/ServiceLocator.h"
#include "libraries/kx-library/KXDialog.h"
#include "libraries/kx-library/KXDialogManager.h"
#include "platform/stage/Node.h"
#include "tests/Classes/common/BuiltResourcesFixture.h"
#include "tests/Classes/common/RecordingAnalytics.h"

namespace dravlon {

// The first child of the node of the given class (a scene's table), or null.
template <typename T>
T* childOfType(const stage::Node* node) {
    for (stage::Node* child : node->getChildren()) {
        if (auto* found = dynamic_cast<T*>(child)) {
            return found;
        }
    }
    return nullptr;
}

// Whether the node lies somewhere below the ancestor (a button keeps its children in an inner
// container, so a child of a button is not among the button's direct children).
inline bool isUnder(const stage::Node* node, const stage::Node* ancestor) {
    for (; node != nullptr; node = node->getParent()) {
        if (node == ancestor) {
            return true;
        }
    }
    return false;
}

// The running scene over the built resources with the screens and events reported to analytics
// recorded, and the dialog stack at hand.
class DialogFixture : public BuiltResourcesFixture {
protected:
    DialogFixture() { ServiceLocator::registerAnalytics(std::make_unique<RecordingAnalytics>(screens, &analyticsEvents)); }
    ~DialogFixture() override { ServiceLocator::deregisterAnalytics(); }

    template <typename T>
    static T* topDialog() {
        return dynamic_cast<T*>(kx::dialog::DialogManager::getInstance()->getTopDialog());
    }

    // Shows a dialog just loaded at the top level and lets it enter.
    template <typename T>
    stage::RefPtr<T> shown(T* dialog) {
        stage::RefPtr<T> held(dialog);
        if (dialog != nullptr) {
            dialog->show(kx::dialog::Dialog::TopLevel);
            kit.step(3);
        }
        return held;
    }

    void tap(const stage::Node* node) {
        kit.tap(node->getParent()->convertToWorldSpace(node->getPosition()));
        kit.step(3);
    }

    void pressBack() {
        kit.pressBack();
        kit.step(3);
    }

    std::vector<std::string> screens;
    std::vector<std::string> analyticsEvents;
};

} // namespace dravlon
