/*
 * Connects the three buttons of the rating prompt to one stored answer. openNode registers the
 * loaders and reads the layout; while it is read, onResolveMenuItemSelector maps handler names to
 * the button methods. These all end in answer, which passes the choice to AppRateManager and hides
 * the dialog, while the back key hides it without touching the manager.
 */
#include "Classes/interfaces/home-scene/layer/AppRateDialog.h"

#include <new>

#include "Classes/agents/AppRateManager.h"
#include "Classes/common/DialogHelpers.h"
#include "Classes/common/DialogLoaderLibrary.h"
#include "Classes/common/SelectorBinding.h"

#include "platform/stage/Initialized.h"
namespace dravlon {

// The class is registered under ClassName so that the reader can build the root of the layout as
// an AppRateDialog.
AppRateDialog* AppRateDialog::openNode() {
    return DialogLoaderLibrary()
        .addButton()
        .addText()
        .addButtonEx()
        .addClass<AppRateDialog>(ClassName)
        .addMultilingualLabel()
        .addMultilingualButton()
        .read<AppRateDialog>(FileName);
}

AppRateDialog* AppRateDialog::create() {
    return stage::initializedOrNull(new (std::nothrow) AppRateDialog());
}

bool AppRateDialog::init() {
    if (!Dialog::init()) {
        return false;
    }
    DialogHelpers::dimWhenShown(this);
    return true;
}

void AppRateDialog::onEnter() {
    Dialog::onEnter();
    DialogHelpers::trackScreen(ScreenName);
}

void AppRateDialog::onExit() {
    Dialog::onExit();
}

void AppRateDialog::onRateButtonPressed() {
    answer(AppRate::Rated);
}

void AppRateDialog::onRemindButtonPressed() {
    answer(AppRate::RemindLater);
}

void AppRateDialog::onDeclineButtonPressed() {
    answer(AppRate::Declined);
}

void AppRateDialog::answer(AppRate rate) {
    // The prompt still takes taps for a frame while it hides: one answer per prompt.
    if (answered_) {
        return;
    }
    // Set before anything else happens and never cleared, so of two quick taps on "rate" and
    // "decline" only the first reaches the manager. A new prompt is a new object and starts
    // unanswered.
    answered_ = true;
    DialogHelpers::playClickSound();
    AppRateManager::getInstance().setRate(rate);
    hide();
}

void AppRateDialog::onBackButtonPressed() {
    // Does not go through answer, so the stored rating stays as it was.
    DialogHelpers::playClickSound();
    hide();
}

void AppRateDialog::onNodeLoaded(stage::Node*, designer::NodeLoader*) {}

bool AppRateDialog::onAssignMember(stage::Ref*, const std::string&, stage::Node*) {
    // The dialog keeps no pointers to its child nodes, so it claims no member name.
    return false;
}

designer::MenuHandler AppRateDialog::onResolveMenuItemSelector(stage::Ref* target, const std::string& selectorName) {
    // Only names addressed to this dialog are resolved; for another target the empty handler says
    // that nothing was found here.
    if (target != this) {
        return {};
    }
    return SelectorBinding(selectorName)
        .bind("AppRateDialog::onRateButtonPressed", [this](stage::Ref*) { onRateButtonPressed(); })
        .bind("AppRateDialog::onRemindButtonPressed", [this](stage::Ref*) { onRemindButtonPressed(); })
        .bind("AppRateDialog::onDeclineButtonPressed", [this](stage::Ref*) { onDeclineButtonPressed(); })
        .getSelector();
}

designer::ControlHandler AppRateDialog::onResolveControlSelector(stage::Ref*, const std::string&) {
    return {};
}

} // namespace dravlon
