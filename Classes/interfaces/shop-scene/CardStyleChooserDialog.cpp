/*
 * Loads a dialog from its designer file and keeps one member of it, the scroll view meant for the
 * rows. openNode registers the loaders and this class before it reads the file, and onAssignMember
 * picks out the scroll view by name. The remaining callbacks are present because the base
 * interfaces ask for them, and they do nothing of their own.
 */
#include "Classes/interfaces/shop-scene/CardStyleChooserDialog.h"

#include <new>

#include "Classes/common/DialogHelpers.h"
#include "Classes/common/DialogLoaderLibrary.h"
#include "Classes/common/MemberBinding.h"
#include "platform/stage/Initialized.h"
#include "platform/stage/ui/ScrollView.h"

namespace dravlon {

namespace {

constexpr const char* kSource = "Classes/interfaces/shop-scene/CardStyleChooserDialog";

} // namespace

CardStyleChooserDialog* CardStyleChooserDialog::openNode() {
    return DialogLoaderLibrary()
        .addWidget()
        .addButton()
        .addText()
        .addButtonEx()
        .addScrollView()
        .addMultilingualLabel()
        .addMultilingualButton()
        .addClass<CardStyleChooserDialog>(ClassName)
        .read<CardStyleChooserDialog>(FileName);
}

CardStyleChooserDialog* CardStyleChooserDialog::create() {
    return stage::initializedOrNull(new (std::nothrow) CardStyleChooserDialog());
}

// The dimming is requested only after the base dialog has initialised; a failure there is passed
// on and leaves the dialog without it.
bool CardStyleChooserDialog::init() {
    if (!Dialog::init()) {
        return false;
    }
    DialogHelpers::dimWhenShown(this);
    return true;
}

void CardStyleChooserDialog::onEnter() {
    Dialog::onEnter();
}

void CardStyleChooserDialog::onExit() {
    Dialog::onExit();
}

void CardStyleChooserDialog::onBackButtonPressed() {}

void CardStyleChooserDialog::setupItemList(stage::ui::ScrollView*) {}

void CardStyleChooserDialog::onNodeLoaded(stage::Node*, designer::NodeLoader*) {}

bool CardStyleChooserDialog::onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) {
    if (target != this) {
        return false;
    }
    // The name in the designer file, "itemContainerWidget_", differs from the field's name, so
    // renaming the field must leave this string alone.
    return MemberBinding(memberName, node, {kSource, "onAssignMember", __LINE__})
        .bind("itemContainerWidget_", itemContainer_)
        .isHandled();
}

// No button of the file gets a handler from this dialog.
designer::MenuHandler CardStyleChooserDialog::onResolveMenuItemSelector(stage::Ref*, const std::string&) {
    return {};
}

designer::ControlHandler CardStyleChooserDialog::onResolveControlSelector(stage::Ref*, const std::string&) {
    return {};
}

} // namespace dravlon
