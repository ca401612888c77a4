#pragma once

#include <map>
#include <memory>

#include "libraries/kx-library/KXDialogTree.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/Scene.h"

namespace stage {
class Scheduler;
}

namespace kx::dialog {

/// The dialog trees of all scenes. A tree is made on the first request for its scene and dropped in
/// the frame after everybody else has released the scene.
class DialogManager {
public:
    static DialogManager* getInstance();
    /// Drops every tree; the next getInstance starts afresh (before the director is destroyed).
    static void destroyInstance();

    // These act on the tree of the running scene; during a transition, on the tree of the scene it
    // brings in (the transition itself is never paused by a dialog).
    void pushDialog(Dialog* dialog);
    void pushDialog(Dialog* dialog, unsigned level);
    /// The tree that shows, hides or queues the dialog; the running scene's when none does.
    void popDialog(Dialog* dialog);
    void popDialog();
    Dialog* getDialog(unsigned level);
    Dialog* getTopDialog();
    unsigned getTopDialogLevel();
    DialogTree* getCurrentTree();
    /// The scene's tree, made on first use; a transition's is the one of its incoming scene.
    DialogTree* getTree(stage::Scene* scene);

private:
    struct SceneOrder {
        bool operator()(const stage::RefPtr<stage::Scene>& left, const stage::RefPtr<stage::Scene>& right) const {
            return left.get() < right.get();
        }
    };

    DialogManager();
    ~DialogManager();
    void update(float elapsed);
    DialogTree* findTreeHandling(const Dialog* dialog) const;

    std::map<stage::RefPtr<stage::Scene>, std::unique_ptr<DialogTree>, SceneOrder> trees_;
    stage::Scheduler* scheduler_;
};

} // namespace kx::dialog
