#include "Classes/common/WaitingDialog.h"

#include <new>

#include "Classes/common/DialogHelpers.h"
#include "Classes/common/WaitingSprite.h"
#include "platform/stage/Director.h"

namespace dravlon {

WaitingDialog* WaitingDialog::create() {
    auto* dialog = new (std::nothrow) WaitingDialog();
    if (dialog == nullptr) {
        return nullptr;
    }
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool WaitingDialog::init() {
    if (!Dialog::init()) {
        return false;
    }
    DialogHelpers::dimWhenShown(this);
    sprite_ = WaitingSprite::openNode();
    if (sprite_ != nullptr) {
        sprite_->setPositionNormalized({0.5f, 0.5f});
        addChild(sprite_);
    }
    setContentSize(stage::Director::getInstance()->getWinSize());
    return true;
}

void WaitingDialog::onEnter() {
    Dialog::onEnter();
}

void WaitingDialog::onExit() {
    Dialog::onExit();
}

} // namespace dravlon
