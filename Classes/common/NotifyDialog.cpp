/*
 * Builds the dialog from its designer file, picks its texts just before it is shown and carries
 * out its two buttons. Loading fills the member pointers and resolves the button handlers; the
 * caller then sets the link, the mandatory flag and the message. The will-show callback derives
 * the titles from that state, so a setter called after it does not change them. Both buttons end
 * in the same step, which quits the app or hides the dialog.
 */
#include "Classes/common/NotifyDialog.h"

#include <new>

#include "Classes/agents/PlatformAgent.h"
#include "Classes/common/DialogHelpers.h"
#include "Classes/common/DialogLoaderLibrary.h"
#include "Classes/common/MemberBinding.h"
#include "Classes/common/MultilingualButton.h"
#include "Classes/common/MultilingualLabel.h"
#include "Classes/common/SelectorBinding.h"
#include "platform/stage/Application.h"
#include "platform/stage/Initialized.h"
#include "platform/stage/ui/Text.h"

namespace dravlon {

namespace {

constexpr const char* kSource = "Classes/common/NotifyDialog";

} // namespace

NotifyDialog* NotifyDialog::openNode() {
    return DialogLoaderLibrary()
        .addWidget()
        .addButton()
        .addText()
        .addClass<NotifyDialog>(ClassName)
        .addMultilingualLabel()
        .addMultilingualButton()
        .read<NotifyDialog>(FileName);
}

NotifyDialog* NotifyDialog::create() {
    return stage::initializedOrNull(new (std::nothrow) NotifyDialog());
}

bool NotifyDialog::init() {
    if (!Dialog::init()) {
        return false;
    }
    DialogHelpers::dimWhenShown(this);
    // The titles wait for this callback because the caller sets the flag and the message after
    // init has run, between opening and showing the dialog.
    addDialogWillShowCallback([this](Dialog*) { sayWhatTheButtonsDo(); }, 0);
    return true;
}

// The buttons say what they do: the update prompt updates and a server notice opens its link;
// when either button ends the app, the second one says so, and so does a mandatory update's text.
void NotifyDialog::sayWhatTheButtonsDo() {
    // The visible plain label is the only mark of a server notice, so the designer file has to
    // leave that label hidden for the update prompt.
    const bool serverNotice = descriptionLabel_ != nullptr && descriptionLabel_->isVisible();
    if (stage::Node* icon = getChildByName("icon")) {
        icon->setVisible(!serverNotice);
    }
    setTitleKey("try", serverNotice ? "notify_dialog_open" : "notify_dialog_update_now");
    // The flag outranks the kind of dialog for this button: a mandatory notice offers open and
    // quit, an optional one open and close, and an optional update prompt update now and later.
    if (mustUpdate_) {
        setTitleKey("no", "notify_dialog_quit");
    } else {
        setTitleKey("no", serverNotice ? "notify_dialog_close" : "notify_dialog_later");
    }
    if (!serverNotice && descriptionLabelMulti_ != nullptr) {
        descriptionLabelMulti_->setKey(mustUpdate_ ? "notify_dialog_update_required" : "notify_dialog_update");
    }
}

void NotifyDialog::setTitleKey(const std::string& buttonName, const std::string& key) {
    // A button that is missing or of another class gives null here and keeps the title it has.
    if (auto* button = dynamic_cast<MultilingualButton*>(getChildByName(buttonName))) {
        button->setKey(key);
    }
}

void NotifyDialog::onEnter() {
    Dialog::onEnter();
    DialogHelpers::trackScreen(ScreenName);
}

void NotifyDialog::setUrl(const std::string& url) { url_ = url; }

void NotifyDialog::setMustUpdate(bool mustUpdate) { mustUpdate_ = mustUpdate; }

void NotifyDialog::setDescrition(const std::string& text) {
    // A server notice without a message keeps the default text.
    if (text.empty()) {
        return;
    }
    if (descriptionLabelMulti_ != nullptr) {
        descriptionLabelMulti_->setVisible(false);
    }
    if (descriptionLabel_ != nullptr) {
        descriptionLabel_->setVisible(true);
        descriptionLabel_->setString(text);
    }
}

void NotifyDialog::onTryButtonPressed() {
    DialogHelpers::playClickSound();
    stage::Application* application = stage::Application::getInstance();
    // The link is opened before closing, since the closing step may end the app. With an empty
    // link the button only closes or quits.
    if (application != nullptr && !url_.empty()) {
        application->openURL(url_);
    }
    closeOrQuit();
}

void NotifyDialog::onClickedOutside() {
    // An update that the app cannot go on without closes only by its buttons, which end the app.
    if (!mustUpdate_) {
        Dialog::onClickedOutside();
    }
}

void NotifyDialog::onNoButtonPressed() { closeOrQuit(); }

void NotifyDialog::closeOrQuit() {
    if (mustUpdate_) {
        PlatformAgent::getInstance().exitApplication();
    } else {
        hide();
    }
}

void NotifyDialog::onNodeLoaded(stage::Node*, designer::NodeLoader*) {}

// Fills the member pointers while the file is read. A name that matches none of the three returns
// false, and a pointer whose node is absent stays null, which is why the other methods check
// before use.
bool NotifyDialog::onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) {
    if (target != this) {
        return false;
    }
    return MemberBinding(memberName, node, {kSource, "onAssignMember", __LINE__})
        .bind("backgroundSprite_", backgroundSprite_)
        .bind("descriptionLabel_", descriptionLabel_)
        .bind("descriptionLabelMulti_", descriptionLabelMulti_)
        .isHandled();
}

// The strings have to match the selector names in the designer file exactly. The handlers capture
// this dialog, so they must not run after it is destroyed.
designer::MenuHandler NotifyDialog::onResolveMenuItemSelector(stage::Ref* target, const std::string& selectorName) {
    if (target != this) {
        return {};
    }
    return SelectorBinding(selectorName)
        .bind("NotifyDialog::onTryButtonPressed", [this](stage::Ref*) { onTryButtonPressed(); })
        .bind("NotifyDialog::onNoButtonPressed", [this](stage::Ref*) { onNoButtonPressed(); })
        .getSelector();
}

// The dialog handles no control events; its buttons arrive through the menu selectors above.
designer::ControlHandler NotifyDialog::onResolveControlSelector(stage::Ref*, const std::string&) { return {}; }

} // namespace dravlon
