#include "libraries/kx-library/KXDialogManager.h"

#include "libraries/kx-library/KXAssert.h"
#include "libraries/kx-library/KXDialog.h"
#include "platform/stage/Director.h"
#include "platform/stage/Scheduler.h"
#include "platform/stage/TransitionScene.h"

namespace kx::dialog {

namespace {

constexpr const char* Source = "libraries/kx-library/KXDialogManager";
constexpr const char* UpdateKey = "___update";

DialogManager* instance = nullptr;

// A transition only fades between two scenes and moves on through its own update, so its dialogs
// belong to the scene it brings in: pausing the transition would stop it for good, and its own tree
// goes when it ends. The incoming scene has entered already and is drawn in the fade's second half.
stage::Scene* sceneShowingDialogs(stage::Scene* scene) {
    auto* transition = dynamic_cast<stage::TransitionScene*>(scene);
    return transition != nullptr ? transition->getInScene() : scene;
}

} // namespace

DialogManager* DialogManager::getInstance() {
    if (instance == nullptr) {
        instance = new DialogManager();
    }
    return instance;
}

void DialogManager::destroyInstance() {
    delete instance;
    instance = nullptr;
}

DialogManager::DialogManager() : scheduler_(stage::Director::getInstance()->getScheduler()) {
    scheduler_->schedule([this](float elapsed) { update(elapsed); }, this, 0.0f, false, UpdateKey);
}

DialogManager::~DialogManager() {
    scheduler_->unschedule(UpdateKey, this);
    // Trees first, while their scenes are still held.
    for (auto& entry : trees_) {
        entry.second.reset();
    }
    trees_.clear();
}

void DialogManager::pushDialog(Dialog* dialog) {
    pushDialog(dialog, Dialog::TopLevel);
}

void DialogManager::pushDialog(Dialog* dialog, unsigned level) {
    if (DialogTree* tree = getCurrentTree()) {
        tree->pushDialog(dialog, level);
    }
}

void DialogManager::popDialog(Dialog* dialog) {
    DialogTree* tree = findTreeHandling(dialog);
    if (tree == nullptr) {
        tree = getCurrentTree();
    }
    if (tree != nullptr) {
        tree->popDialog(dialog);
    }
}

void DialogManager::popDialog() {
    if (DialogTree* tree = getCurrentTree()) {
        tree->popDialog(tree->getTopDialog());
    }
}

Dialog* DialogManager::getDialog(unsigned level) {
    DialogTree* tree = getCurrentTree();
    return tree != nullptr ? tree->getDialog(level) : nullptr;
}

Dialog* DialogManager::getTopDialog() {
    return getDialog(Dialog::TopLevel);
}

unsigned DialogManager::getTopDialogLevel() {
    DialogTree* tree = getCurrentTree();
    return tree != nullptr ? tree->getLevel() : 0;
}

DialogTree* DialogManager::getCurrentTree() {
    stage::Scene* scene = stage::Director::getInstance()->getRunningScene();
    if (scene == nullptr) {
        KX_ASSERTION_LINE(Source, "getCurrentTree");
        return nullptr;
    }
    return getTree(scene);
}

DialogTree* DialogManager::getTree(stage::Scene* requested) {
    stage::Scene* scene = sceneShowingDialogs(requested);
    auto it = trees_.find(scene);
    if (it == trees_.end()) {
        it = trees_.emplace(scene, std::make_unique<DialogTree>(scene)).first;
    }
    return it->second.get();
}

void DialogManager::update(float) {
    for (auto it = trees_.begin(); it != trees_.end();) {
        if (it->first->getReferenceCount() == 1) {
            // The tree goes first, while its scene still holds the containers.
            it->second.reset();
            it = trees_.erase(it);
        } else {
            ++it;
        }
    }
}

DialogTree* DialogManager::findTreeHandling(const Dialog* dialog) const {
    for (const auto& entry : trees_) {
        if (entry.second->isHandling(dialog)) {
            return entry.second.get();
        }
    }
    return nullptr;
}

} // namespace kx::dialog
