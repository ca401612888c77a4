/*
 * Loads the dialog from its layout file, moves the info layer into the scroll view and decides on
 * closing whether the score goals come back. The flag reopenChooser_ carries that decision: init
 * sets it, showWithEmptyClose clears it, and close reads it. The back key and a touch outside both
 * end in close, so they share the same follow-up.
 */
#include "Classes/common/VipInfoDialog.h"

#include <new>

#include "Classes/common/DialogHelpers.h"
#include "Classes/common/DialogLoaderLibrary.h"
#include "Classes/common/MemberBinding.h"
#include "Classes/interfaces/home-scene/layer/ChooseScoreDialog.h"
#include "platform/stage/Initialized.h"
#include "platform/stage/ui/ScrollView.h"

namespace dravlon {

namespace {

constexpr const char* kSource = "Classes/common/VipInfoDialog";

} // namespace

VipInfoDialog* VipInfoDialog::openNode() {
    return DialogLoaderLibrary()
        .addWidget()
        .addButton()
        .addText()
        .addButtonEx()
        .addClass<VipInfoDialog>(ClassName)
        .addMultilingualLabel()
        .read<VipInfoDialog>(FileName);
}

VipInfoDialog* VipInfoDialog::create() {
    return stage::initializedOrNull(new (std::nothrow) VipInfoDialog());
}

VipInfoDialog::~VipInfoDialog() = default;

bool VipInfoDialog::init() {
    if (!Dialog::init()) {
        return false;
    }
    reopenChooser_ = true;
    DialogHelpers::dimWhenShown(this);
    return true;
}

void VipInfoDialog::onEnter() {
    Dialog::onEnter();
    DialogHelpers::trackScreen(ScreenName);
}

void VipInfoDialog::onExit() {
    Dialog::onExit();
}

void VipInfoDialog::showWithEmptyClose() {
    reopenChooser_ = false;
    show(TopLevel);
}

void VipInfoDialog::onBackButtonPressed() {
    DialogHelpers::playClickSound();
    close();
}

void VipInfoDialog::onClickedOutside() {
    close();
}

void VipInfoDialog::close() {
    // Keys and touches that arrive while it closes add no second follow-up.
    if (!closing_ && reopenChooser_) {
        // Registered before hide() so that it is in place when the hiding ends. The lambda
        // captures nothing and so does not depend on this dialog's members.
        addDialogDidHideCallback(
            [](Dialog*) {
                if (ChooseScoreDialog* goals = ChooseScoreDialog::openNode()) {
                    goals->show(TopLevel);
                }
            },
            0);
    }
    // Set after the test above: the first close sees false and registers the follow-up, later ones
    // see true and only call hide() again.
    closing_ = true;
    hide();
}

void VipInfoDialog::onNodeLoaded(stage::Node*, designer::NodeLoader*) {
    if (scrollView_ == nullptr || !infoLayer_) {
        return;
    }
    // The file has already given the layer a parent, so it is detached before the scroll view
    // takes it. infoLayer_ holds a counted reference, which keeps the layer alive in between.
    infoLayer_->removeFromParent();
    scrollView_->setContainer(infoLayer_.get());
}

bool VipInfoDialog::onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) {
    if (target != this) {
        return false;
    }
    // Bound through a local pointer because infoLayer_ is a RefPtr. The null test matters: this
    // method runs for each member name, and "scrollView_" must not clear a layer bound earlier.
    stage::Node* infoLayer = nullptr;
    const bool handled = MemberBinding(memberName, node, {kSource, "onAssignMember", __LINE__})
                             .bind("scrollView_", scrollView_)
                             .bind("infoLayer", infoLayer)
                             .isHandled();
    if (infoLayer != nullptr) {
        infoLayer_ = infoLayer;
    }
    return handled;
}

designer::MenuHandler VipInfoDialog::onResolveMenuItemSelector(stage::Ref*, const std::string&) {
    return {};
}

designer::ControlHandler VipInfoDialog::onResolveControlSelector(stage::Ref*, const std::string&) {
    return {};
}

} // namespace dravlon
