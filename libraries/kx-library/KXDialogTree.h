#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "libraries/kx-library/KXDialogCommand.h"

namespace stage {
class Scene;
}

namespace kx::dialog {

/// The dialog stack of one scene. Requests are queued in arrival order and run one at a time: while
/// a dialog is being shown or hidden the tree is locked and the others wait.
class DialogTree {
public:
    explicit DialogTree(stage::Scene* scene);
    ~DialogTree();
    DialogTree(const DialogTree&) = delete;
    DialogTree& operator=(const DialogTree&) = delete;

    void pushDialog(Dialog* dialog, unsigned level);
    void popDialog(Dialog* dialog);

    /// Null when the stack is empty; `Dialog::TopLevel` is the top, otherwise 1 is the bottom.
    Dialog* getDialog(unsigned level) const;
    Dialog* getTopDialog() const;
    /// The container of the top dialog, or the scene when the stack is empty.
    stage::Node* getRunningNode() const;
    /// The number of dialogs on the stack.
    unsigned getLevel() const { return level_; }
    bool isLocked() const { return locked_ != nullptr; }
    stage::Scene* getScene() const { return scene_; }
    /// Whether the dialog is on the stack, being shown or hidden, or has a command waiting.
    bool isHandling(const Dialog* dialog) const;
    void reset();

private:
    void pushCommand(Command command);
    void processCommandQueue();
    bool canRun(const Command& command) const;
    void pushDialogImmediately(Dialog* dialog);
    void popDialogImmediately(Dialog* dialog);
    void finishPop(Dialog* dialog);
    void lock(Dialog* dialog, bool popping);
    void unlock(Dialog* dialog);
    std::function<void()> makeUnlockStep(Dialog* dialog);
    void pauseBelow(stage::Node* node, Dialog* dialog);
    void resumeBelow(stage::Node* node, Dialog* dialog);
    bool isOnStack(const Dialog* dialog) const;
    // 1 for the bottom of the stack; 0 when the dialog is not on it.
    unsigned levelOnStack(const Dialog* dialog) const;
    // On the stack (shown or being shown) with no hide of it under way or waiting.
    bool willStayShown(const Dialog* dialog) const;

    unsigned level_ = 0;
    stage::Scene* scene_;
    Dialog* locked_ = nullptr;
    bool lockedForPop_ = false;
    std::deque<Command> queue_;
    std::vector<Guard> stack_;
    // Shared with the unlock steps still pending, so that none of them touches a gone tree.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace kx::dialog
