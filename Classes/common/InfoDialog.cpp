/*
 * Loads a message box, fills it with a keyed text and up to two buttons, and runs at most one
 * button's action per box. The loader builds the box through `create` and hands it its nodes in
 * `onAssignMember`. `showMessage` then adds the content and shows it, and the will-show callback
 * set in `init` lays the buttons out. Index 0 is the left button and 1 the right in the node,
 * title and callback arrays alike, so a tap finds its callback by position.
 */
#include "Classes/common/InfoDialog.h"

#include <new>

#include "Classes/common/DialogHelpers.h"
#include "Classes/common/DialogLoaderLibrary.h"
#include "Classes/common/MemberBinding.h"
#include "Classes/common/MultilingualLabel.h"
#include "Classes/common/SelectorBinding.h"
#include "libraries/kx-library/KXAssert.h"
#include "libraries/kx-library/KXButtonEx.h"

#include "platform/stage/Initialized.h"
namespace dravlon {

namespace {

constexpr const char* kSource = "Classes/common/InfoDialog";

} // namespace

InfoDialog* InfoDialog::openNode() {
    // A file may hold its text as a multilingual button instead of a label.
    return DialogLoaderLibrary()
        .addButtonEx()
        .addMultilingualLabel()
        .addMultilingualButton()
        .addClass<InfoDialog>(ClassName)
        .read<InfoDialog>(FileName);
}

InfoDialog* InfoDialog::create() {
    return stage::initializedOrNull(new (std::nothrow) InfoDialog());
}

InfoDialog* InfoDialog::showMessage(const std::string& key, const std::vector<Button>& buttons) {
    return showMessage(key, {}, buttons);
}

InfoDialog* InfoDialog::showMessage(const std::string& key, const std::vector<std::string>& arguments,
                                    const std::vector<Button>& buttons, unsigned level) {
    InfoDialog* dialog = openNode();
    if (dialog == nullptr) {
        // The reader has logged why.
        KX_ASSERTION_LINE(kSource, "showMessage");
        return nullptr;
    }
    dialog->setContent(key, arguments);
    // Added before `show`, because the layout done on showing goes by the number of buttons added
    // so far.
    for (const Button& button : buttons) {
        dialog->addButton(button.titleKey, button.callback);
    }
    dialog->show(level);
    return dialog;
}

bool InfoDialog::init() {
    if (!Dialog::init()) {
        return false;
    }
    DialogHelpers::dimWhenShown(this);
    // Done on showing and not in `addButton`, since only then is it settled whether one button or
    // a pair has to be placed.
    addDialogWillShowCallback([this](Dialog*) { layOutButtons(); }, 0);
    return true;
}

InfoDialog* InfoDialog::setContent(const std::string& key) {
    // Null when the loaded file assigned no `descriptionLabel_`; the text is then dropped without
    // a word.
    if (description_ != nullptr) {
        description_->setKey(key);
    }
    return this;
}

InfoDialog* InfoDialog::setContent(const std::string& key, const std::vector<std::string>& arguments) {
    if (description_ != nullptr) {
        description_->setKey(key, arguments);
    }
    return this;
}

InfoDialog* InfoDialog::addButton(const std::string& titleKey, ButtonCallback callback) {
    // A third button is dropped with an assertion line, and the box is still returned so that
    // chained calls go on.
    if (buttonCount_ >= MaxButtons) {
        KX_ASSERTION_LINE(kSource, "addButton");
        return this;
    }
    // Replaced before it is stored, so that each counted slot holds something callable.
    if (!callback) {
        callback = [this] { hide(); };
    }
    if (titles_[buttonCount_] != nullptr) {
        titles_[buttonCount_]->setKey(titleKey);
    }
    callbacks_[buttonCount_] = std::move(callback);
    ++buttonCount_;
    return this;
}

void InfoDialog::onButtonPressed(unsigned index) {
    // The box still takes taps for a frame while it hides: one action per box.
    if (answered_) {
        return;
    }
    DialogHelpers::playClickSound();
    // The count is tested first, so an index past the array is never looked up. Such a tap leaves
    // `answered_` false, and a later one can still act.
    if (index >= buttonCount_ || !callbacks_[index]) {
        return;
    }
    // Set before the call, so that a tap arriving while the callback runs is already refused.
    answered_ = true;
    // A copy: the callback may replace the scene and so release this box while it runs.
    const ButtonCallback callback = callbacks_[index];
    callback();
}

void InfoDialog::onBackButtonPressed() {
    DialogHelpers::playClickSound();
    hide();
}

void InfoDialog::layOutButtons() {
    for (unsigned index = 0; index < MaxButtons; ++index) {
        if (buttons_[index] != nullptr) {
            buttons_[index]->setVisible(index < buttonCount_);
        }
    }
    // A pair goes to x = -58 and 58, a single button to x = 0, all at y = 32. With no button both
    // nodes are hidden above and neither is moved.
    if (buttonCount_ == MaxButtons) {
        if (buttons_[0] != nullptr) {
            buttons_[0]->setPosition(-PairedButtonX, ButtonY);
        }
        if (buttons_[1] != nullptr) {
            buttons_[1]->setPosition(PairedButtonX, ButtonY);
        }
    } else if (buttonCount_ == 1 && buttons_[0] != nullptr) {
        buttons_[0]->setPosition(0, ButtonY);
    }
}

void InfoDialog::onNodeLoaded(stage::Node*, designer::NodeLoader*) {}

bool InfoDialog::onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) {
    if (target != this) {
        return false;
    }
    return MemberBinding(memberName, node, {kSource, "onAssignMember", __LINE__})
        .bind("leftButton", buttons_[0])
        .bind("rightButton", buttons_[1])
        .bind("leftLabel", titles_[0])
        .bind("rightLabel", titles_[1])
        .bind("descriptionLabel_", description_)
        .isHandled();
}

designer::MenuHandler InfoDialog::onResolveMenuItemSelector(stage::Ref* target, const std::string& selectorName) {
    if (target != this) {
        return {};
    }
    return SelectorBinding(selectorName)
        .bind("onLeftButtonPressed", [this](stage::Ref*) { onButtonPressed(0); })
        .bind("onRightButtonPressed", [this](stage::Ref*) { onButtonPressed(1); })
        .getSelector();
}

designer::ControlHandler InfoDialog::onResolveControlSelector(stage::Ref*, const std::string&) {
    return {};
}

} // namespace dravlon
