/*
 * Runs the stack of open dialogs of one scene. A request to show or hide becomes a command in
 * queue_; processCommandQueue takes the first one that fits the current stack, and the tree stays
 * locked until that dialog's transitions end, when the unlock step looks at the queue again.
 * Containers are nested: the first hangs on the scene, the next on the container before it, and
 * opening a dialog pauses only the node beneath with its descendants. level_ equals the size of
 * stack_. The alive_ token tells steps left in sequences whether they may still touch the tree.
 */
#include "libraries/kx-library/KXDialogTree.h"

#include <algorithm>

#include "libraries/kx-library/KXAssert.h"
#include "libraries/kx-library/KXDialog.h"
#include "libraries/kx-library/KXDialogComponent.h"
#include "libraries/kx-library/KXNodeUtils.h"
#include "libraries/kx-library/KXScopeGuard.h"
#include "libraries/kx-library/KXSequence.h"
#include "platform/stage/Scene.h"
#include "platform/stage/TargetedAction.h"

namespace kx::dialog {

namespace {

constexpr const char* Source = "libraries/kx-library/KXDialogTree";

DialogComponent* findDialogComponent(stage::Node* node) {
    return dynamic_cast<DialogComponent*>(node->getComponent(DialogComponent::DefaultName));
}

Sequence* makeTransitions(Dialog* dialog, const std::vector<stage::RefPtr<stage::FiniteTimeAction>>& actions) {
    Sequence* sequence = Sequence::create();
    for (const auto& action : actions) {
        // The sequence runs on the action node, so each action is redirected to the dialog.
        sequence->then(stage::TargetedAction::create(dialog, action.get()));
    }
    return sequence;
}

} // namespace

DialogTree::DialogTree(stage::Scene* scene) : scene_(scene) {}

DialogTree::~DialogTree() {
    *alive_ = false;
}

void DialogTree::pushDialog(Dialog* dialog, unsigned level) {
    if (dialog == nullptr || dialog->getContainer() == nullptr) {
        KX_ASSERTION_LINE(Source, "pushDialog");
        return;
    }
    if (willStayShown(dialog)) {
        // Shown twice, the dialog would sit on the stack twice and its one hide would leave the
        // scene paused beneath a dialog that is gone.
        KX_ASSERTION_LINE(Source, "pushDialog");
        // show has already overwritten the level with the requested one. A dialog on level 2 that
        // kept a 5 would later queue a pop for level 5, which cannot run while the stack has two
        // levels.
        dialog->setDialogLevel(levelOnStack(dialog));
        return;
    }
    pushCommand({CommandType::Push, dialog, level, {dialog, dialog->getContainer()}});
}

void DialogTree::popDialog(Dialog* dialog) {
    if (dialog == nullptr || dialog->getContainer() == nullptr) {
        KX_ASSERTION_LINE(Source, "popDialog");
        return;
    }
    if (locked_ == dialog && lockedForPop_) {
        return; // its pop is under way already
    }
    if (!isHandling(dialog)) {
        KX_ASSERTION_LINE(Source, "popDialog");
        return;
    }
    pushCommand({CommandType::Pop, dialog, dialog->getDialogLevel(), {dialog, dialog->getContainer()}});
}

Dialog* DialogTree::getDialog(unsigned level) const {
    if (stack_.empty()) {
        return nullptr;
    }
    if (level == Dialog::TopLevel) {
        return stack_.back().dialog;
    }
    if (level == 0 || level > level_) {
        KX_ASSERTION_LINE(Source, "getDialog");
        return nullptr;
    }
    return stack_[level - 1].dialog;
}

Dialog* DialogTree::getTopDialog() const {
    return getDialog(Dialog::TopLevel);
}

stage::Node* DialogTree::getRunningNode() const {
    if (stack_.empty()) {
        return scene_;
    }
    return stack_.back().container.get();
}

bool DialogTree::isHandling(const Dialog* dialog) const {
    // While onDialogWillShow runs, the dialog has left the queue and is not on the stack yet; only
    // the lock still names it.
    return locked_ == dialog || isOnStack(dialog) ||
           std::any_of(queue_.begin(), queue_.end(), [dialog](const Command& command) { return command.dialog == dialog; });
}

void DialogTree::reset() {
    // Moved out first: releasing the containers may run pending unlock steps, which must find the
    // tree already cleared and no longer theirs.
    std::deque<Command> queue = std::move(queue_);
    std::vector<Guard> stack = std::move(stack_);
    *alive_ = false;
    // Steps made before the reset watch the old token, now false; those made later watch this one.
    alive_ = std::make_shared<bool>(true);
    queue_.clear();
    stack_.clear();
    level_ = 0;
    scene_ = nullptr;
    locked_ = nullptr;
    lockedForPop_ = false;
}

void DialogTree::pushCommand(Command command) {
    // The level is not compared: a second push of a waiting dialog is dropped even if it asks for
    // another level.
    const bool duplicate = std::any_of(queue_.begin(), queue_.end(), [&command](const Command& queued) {
        return queued.type == command.type && queued.dialog == command.dialog;
    });
    if (duplicate) {
        KX_ASSERTION_LINE(Source, "pushCommand");
        return;
    }
    queue_.push_back(std::move(command));
    processCommandQueue();
}

bool DialogTree::canRun(const Command& command) const {
    switch (command.type) {
    case CommandType::Push:
        // With two dialogs open, a push for level 3 runs now and one for level 5 waits until four
        // are open.
        return command.level == Dialog::TopLevel || command.level == level_ + 1;
    case CommandType::Pop:
        // A dialog that has others above it waits for them: with three open, a pop for level 2
        // runs once level 3 is gone.
        if (command.level != Dialog::TopLevel && command.level != level_) {
            return false;
        }
        if (command.dialog != getTopDialog()) {
            KX_ASSERTION_LINE(Source, "processPopCommand");
            return false;
        }
        return true;
    }
    KX_ASSERTION_LINE(Source, "processCommandQueue");
    return false;
}

void DialogTree::processCommandQueue() {
    if (isLocked()) {
        return;
    }
    for (auto it = queue_.begin(); it != queue_.end(); ++it) {
        if (!canRun(*it)) {
            continue;
        }
        // Taken out of the queue before it runs, since running it calls dialog hooks that may
        // queue more commands. The local command also keeps the container referenced meanwhile.
        const Command command = std::move(*it);
        queue_.erase(it);
        if (command.type == CommandType::Push) {
            pushDialogImmediately(command.dialog);
        } else {
            popDialogImmediately(command.dialog);
        }
        return;
    }
}

void DialogTree::pushDialogImmediately(Dialog* dialog) {
    // Locked before the first hook, so that requests made from it only join the queue.
    lock(dialog, false);
    dialog->onDialogWillShow();
    stage::Node* below = getRunningNode();
    // Done before the new container is added, or the dialog would be paused along with what lies
    // beneath.
    pauseBelow(below, dialog);
    ++level_;
    dialog->setDialogLevel(level_);
    stack_.push_back({dialog, dialog->getContainer()});
    below->addChild(dialog->getContainer(), Dialog::ContainerLocalZOrder);

    auto unlockGuard = std::make_shared<ScopeGuard>(makeUnlockStep(dialog));
    Sequence* sequence = makeTransitions(dialog, dialog->getShowingTransitions());
    sequence->then([dialog, unlockGuard] {
        dialog->onDialogDidShow();
        // Active before the tree unlocks: a request run by the unlock must see the dialog as shown.
        dialog->setActive(true);
        unlockGuard->invoke();
    });
    dialog->getActionNode()->stopAllActions();
    dialog->getActionNode()->runAction(sequence);
}

void DialogTree::popDialogImmediately(Dialog* dialog) {
    if (dialog != getTopDialog()) {
        KX_ASSERTION_LINE(Source, "popDialogImmediately");
    }
    dialog->setActive(false);
    lock(dialog, true);
    dialog->onDialogWillHide();

    auto unlockGuard = std::make_shared<ScopeGuard>(makeUnlockStep(dialog));
    Sequence* sequence = makeTransitions(dialog, dialog->getHidingTransitions());
    // The tree may be reset or destroyed while the transitions run, so the token is checked before
    // the tree is touched.
    sequence->then([this, alive = std::weak_ptr<bool>(alive_), dialog, unlockGuard] {
        const auto token = alive.lock();
        if (token && *token) {
            finishPop(dialog);
        }
        unlockGuard->invoke();
    });
    dialog->getActionNode()->stopAllActions();
    dialog->getActionNode()->runAction(sequence);
}

void DialogTree::finishPop(Dialog* dialog) {
    // Taking the container off its parent and off the stack drops references that kept the dialog
    // alive, and it is still used below.
    stage::RefPtr<Dialog> keep(dialog);
    stage::Node* container = dialog->getContainer();
    stage::Node* formerParent = container->getParent();
    container->removeFromParent();
    stack_.pop_back();
    --level_;
    stage::Node* running = getRunningNode();
    if (running != formerParent) {
        KX_ASSERTION_LINE(Source, "popDialogImmediately");
    }
    // Resumed before the last hook, so its callbacks find the nodes beneath running again.
    resumeBelow(running, dialog);
    dialog->onDialogDidHide();
}

void DialogTree::lock(Dialog* dialog, bool popping) {
    if (isLocked()) {
        KX_ASSERTION_LINE(Source, "lock");
    }
    locked_ = dialog;
    lockedForPop_ = popping;
}

void DialogTree::unlock(Dialog* dialog) {
    if (locked_ != dialog) {
        KX_ASSERTION_LINE(Source, "unlock");
    }
    // Cleared first, because processCommandQueue does nothing while the tree is locked.
    locked_ = nullptr;
    lockedForPop_ = false;
    processCommandQueue();
}

std::function<void()> DialogTree::makeUnlockStep(Dialog* dialog) {
    return [this, alive = std::weak_ptr<bool>(alive_), dialog] {
        const auto token = alive.lock();
        if (token && *token) {
            unlock(dialog);
        }
    };
}

void DialogTree::pauseBelow(stage::Node* node, Dialog* dialog) {
    doRecursively(node, [dialog](stage::Node* each) {
        // resumeBelow makes the same test, so a component put on a node while a dialog is open
        // would leave that node paused.
        if (DialogComponent* component = findDialogComponent(each)) {
            component->pause(dialog);
        } else {
            each->pause();
        }
    });
}

void DialogTree::resumeBelow(stage::Node* node, Dialog* dialog) {
    doRecursively(node, [dialog](stage::Node* each) {
        if (DialogComponent* component = findDialogComponent(each)) {
            component->resume(dialog);
        } else {
            each->resume();
        }
    });
}

bool DialogTree::isOnStack(const Dialog* dialog) const {
    return levelOnStack(dialog) != 0;
}

unsigned DialogTree::levelOnStack(const Dialog* dialog) const {
    const auto found =
        std::find_if(stack_.begin(), stack_.end(), [dialog](const Guard& guard) { return guard.dialog == dialog; });
    // Levels count from 1, which leaves 0 for a dialog that is not on the stack.
    return found == stack_.end() ? 0 : static_cast<unsigned>(found - stack_.begin()) + 1;
}

bool DialogTree::willStayShown(const Dialog* dialog) const {
    const bool hiding = (locked_ == dialog && lockedForPop_) ||
                        std::any_of(queue_.begin(), queue_.end(), [dialog](const Command& command) {
                            return command.type == CommandType::Pop && command.dialog == dialog;
                        });
    // A dialog being hidden stays on the stack until finishPop; showing it again in that time is a
    // valid request, queued behind the pop.
    return isOnStack(dialog) && !hiding;
}

} // namespace kx::dialog
