/*
 * Implements the dialog widget: its callback lists, its transitions and its click handling, while
 * opening and closing are left to the dialog manager. show wraps the dialog in a container node
 * and asks the manager to push it; hide asks for the pop. The dialog tree then calls the will/did
 * hooks and setActive at the matching moments and runs the stored transitions on the action node.
 */
#include "libraries/kx-library/KXDialog.h"

#include <algorithm>

#include "libraries/kx-library/KXCompare.h"
#include "libraries/kx-library/KXDialogManager.h"
#include "platform/stage/Director.h"

namespace kx::dialog {

Dialog* Dialog::create() {
    auto* dialog = new Dialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

Dialog::~Dialog() = default;

void Dialog::onEnter() {
    Widget::onEnter();
}

void Dialog::onExit() {
    Widget::onExit();
}

bool Dialog::init() {
    if (!Widget::init()) {
        return false;
    }
    // Transitions run on this child and not on the dialog, so the dialog tree can stop them all
    // without stopping actions run on the dialog itself.
    actionNode_ = stage::Node::create();
    actionNode_->setVisible(false);
    addProtectedChild(actionNode_);
    setActive(false);
    addClickEventListener([this](stage::Ref*) { onClickedOutside(); });
    return true;
}

bool Dialog::hitTest(const stage::Vec2& worldPoint) const {
    return !Widget::hitTest(worldPoint);
}

void Dialog::show(unsigned level) {
    // The tree refuses a dialog without a container, so one of window size is made on the first
    // show; a later show finds it as the parent and uses it again.
    if (getParent() == nullptr) {
        stage::Node* container = stage::Node::create();
        container->setContentSize(stage::Director::getInstance()->getWinSize());
        container->addChild(this);
    }
    // Provisional: the tree writes the real level when the push runs, for example 3 for TopLevel
    // above two open dialogs.
    level_ = level;
    DialogManager::getInstance()->pushDialog(this, level);
}

void Dialog::hide() {
    DialogManager::getInstance()->popDialog(this);
}

stage::Node* Dialog::getContainer() {
    return getParent();
}

const stage::Node* Dialog::getContainer() const {
    return getParent();
}

void Dialog::setActive(bool active) {
    active_ = active;
}

void Dialog::onClickedOutside() {
    if (active_) {
        hide();
    }
}

void Dialog::onDialogWillShow() {
    runCallbacks(willShow_);
}

void Dialog::onDialogDidShow() {
    runCallbacks(didShow_);
}

void Dialog::onDialogWillHide() {
    runCallbacks(willHide_);
}

void Dialog::onDialogDidHide() {
    runCallbacks(didHide_);
}

Dialog* Dialog::addDialogWillShowCallback(Callback callback, int priority) {
    willShow_.emplace_back(std::move(callback), priority);
    return this;
}

Dialog* Dialog::addDialogDidShowCallback(Callback callback, int priority) {
    didShow_.emplace_back(std::move(callback), priority);
    return this;
}

Dialog* Dialog::addDialogWillHideCallback(Callback callback, int priority) {
    willHide_.emplace_back(std::move(callback), priority);
    return this;
}

Dialog* Dialog::addDialogDidHideCallback(Callback callback, int priority) {
    didHide_.emplace_back(std::move(callback), priority);
    return this;
}

Dialog* Dialog::addShowingTransition(stage::FiniteTimeAction* action) {
    showing_.emplace_back(action);
    return this;
}

Dialog* Dialog::addHidingTransition(stage::FiniteTimeAction* action) {
    hiding_.emplace_back(action);
    return this;
}

void Dialog::runCallbacks(const CallbackList& callbacks) {
    // Sorting a copy lets a callback add others without disturbing this loop. Priorities 5, 0, 5
    // added as A, B, C run as B, A, C.
    CallbackList sorted = callbacks;
    std::stable_sort(sorted.begin(), sorted.end(), Compare2nd());
    stage::RefPtr<Dialog> keep(this);
    for (const auto& [callback, priority] : sorted) {
        callback(this);
    }
}

} // namespace kx::dialog
