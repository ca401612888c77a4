#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/stage/FiniteTimeAction.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/ui/Widget.h"

namespace kx::dialog {

class DialogTree;

/// A widget shown above the running scene through the scene's dialog stack: everything beneath it
/// is paused while it is open. A touch outside its rectangle reaches `onClickedOutside`, which
/// closes it while it is active.
class Dialog : public stage::ui::Widget {
public:
    /// As a level: the next level above the top for a show, the top dialog for a lookup.
    static constexpr unsigned TopLevel = 123456;
    /// The local z-order at which a container is added to the node beneath.
    static constexpr int ContainerLocalZOrder = 123456;

    using Callback = std::function<void(Dialog*)>;

    static Dialog* create();
    ~Dialog() override;
    void onEnter() override;
    void onExit() override;
    bool init() override;
    /// The negation of the widget's own test: a touch inside goes on to the children, a touch
    /// outside is taken and its click calls `onClickedOutside`.
    bool hitTest(const stage::Vec2& worldPoint) const override;

    virtual void show(unsigned level = TopLevel);
    virtual void hide();
    virtual stage::Node* getContainer();
    virtual const stage::Node* getContainer() const;
    virtual void setActive(bool active);
    bool isActive() const { return active_; }
    virtual void onClickedOutside();
    virtual void onDialogWillShow();
    virtual void onDialogDidShow();
    virtual void onDialogWillHide();
    virtual void onDialogDidHide();

    /// Callbacks run in ascending priority; equal priorities in the order they were added.
    Dialog* addDialogWillShowCallback(Callback callback, int priority = 0);
    Dialog* addDialogDidShowCallback(Callback callback, int priority = 0);
    Dialog* addDialogWillHideCallback(Callback callback, int priority = 0);
    Dialog* addDialogDidHideCallback(Callback callback, int priority = 0);
    Dialog* addShowingTransition(stage::FiniteTimeAction* action);
    Dialog* addHidingTransition(stage::FiniteTimeAction* action);
    const std::vector<stage::RefPtr<stage::FiniteTimeAction>>& getShowingTransitions() const { return showing_; }
    const std::vector<stage::RefPtr<stage::FiniteTimeAction>>& getHidingTransitions() const { return hiding_; }

    unsigned getDialogLevel() const { return level_; }
    /// The plain invisible node on which the dialog's transitions run.
    stage::Node* getActionNode() const { return actionNode_; }

protected:
    Dialog() = default;

private:
    friend class DialogTree;
    using CallbackList = std::vector<std::pair<Callback, int>>;

    void setDialogLevel(unsigned level) { level_ = level; }
    void runCallbacks(const CallbackList& callbacks);

    unsigned level_ = 0;
    bool active_ = false;
    stage::Node* actionNode_ = nullptr;
    std::vector<stage::RefPtr<stage::FiniteTimeAction>> showing_;
    std::vector<stage::RefPtr<stage::FiniteTimeAction>> hiding_;
    CallbackList willShow_;
    CallbackList didShow_;
    CallbackList willHide_;
    CallbackList didHide_;
};

} // namespace kx::dialog
