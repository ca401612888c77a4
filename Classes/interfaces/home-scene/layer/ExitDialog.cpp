/*
 * Loads the quit question from its designer file, ties the file's nodes and buttons to this object
 * and answers the presses. openNode registers the node types and reads the file; the names found
 * there are resolved through onAssignMember and onResolveMenuItemSelector. Apart from the three
 * node pointers filled in that way, the class keeps no state of its own.
 */
#include "Classes/interfaces/home-scene/layer/ExitDialog.h"

#include <new>

#include "Classes/agents/PlatformAgent.h"
#include "Classes/common/DialogHelpers.h"
#include "Classes/common/DialogLoaderLibrary.h"
#include "Classes/common/MemberBinding.h"
#include "Classes/common/SelectorBinding.h"
#include "Classes/services/ServiceLocator.h"
#include "platform/stage/Initialized.h"

namespace dravlon {

namespace {

constexpr const char* kSource = "Classes/interfaces/home-scene/layer/ExitDialog";

} // namespace

ExitDialog* ExitDialog::openNode() {
    return DialogLoaderLibrary()
        .addWidget()
        .addButton()
        .addText()
        .addButtonEx()
        .addClass<ExitDialog>(ClassName)
        .addMultilingualLabel()
        .addMultilingualButton()
        .read<ExitDialog>(FileName);
}

ExitDialog* ExitDialog::create() {
    return stage::initializedOrNull(new (std::nothrow) ExitDialog());
}

// The base is set up first; if that fails, no dimming is attached and false is returned, so create
// gives null.
bool ExitDialog::init() {
    if (!Dialog::init()) {
        return false;
    }
    DialogHelpers::dimWhenShown(this);
    return true;
}

void ExitDialog::onEnter() {
    Dialog::onEnter();
    DialogHelpers::trackScreen(ScreenName);
}

// The ad is hidden here and not in the button handlers, so each way of leaving the dialog is
// covered.
void ExitDialog::onExit() {
    Dialog::onExit();
    ServiceLocator::getAds()->hideNativeExpressAd();
}

// There is no hide here: the question stays open while the agent ends the app.
void ExitDialog::onYesButtonPressed() {
    DialogHelpers::playClickSound();
    PlatformAgent::getInstance().exitApplication();
}

void ExitDialog::onNoButtonPressed() {
    DialogHelpers::playClickSound();
    hide();
}

void ExitDialog::onBackButtonPressed() {
    DialogHelpers::playClickSound();
    hide();
}

void ExitDialog::onNodeLoaded(stage::Node*, designer::NodeLoader*) {}

// A name meant for another target is refused before any binding is tried.
bool ExitDialog::onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) {
    if (target != this) {
        return false;
    }
    return MemberBinding(memberName, node, {kSource, "onAssignMember", __LINE__})
        .bind("backgroundSprite_", backgroundSprite_)
        .bind("adsSpace_", adsSpace_)
        .bind("reservedForAds_", reservedForAds_)
        .isHandled();
}

designer::MenuHandler ExitDialog::onResolveMenuItemSelector(stage::Ref* target, const std::string& selectorName) {
    if (target != this) {
        return {};
    }
    // The strings must match the selector names in the designer file, class prefix included.
    return SelectorBinding(selectorName)
        .bind("ExitDialog::onYesButtonPressed", [this](stage::Ref*) { onYesButtonPressed(); })
        .bind("ExitDialog::onNoButtonPressed", [this](stage::Ref*) { onNoButtonPressed(); })
        .getSelector();
}

designer::ControlHandler ExitDialog::onResolveControlSelector(stage::Ref*, const std::string&) {
    return {};
}

} // namespace dravlon
