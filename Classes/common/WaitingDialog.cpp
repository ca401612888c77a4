#include "Classes/common/WaitingDialog.h"

#include <new>

#include "Classes/common/DialogHelpers.h"
#include "Classes/common/WaitingSprite.h"
#include "platform/stage/Director.h"

#include "platform/stage/Initialized.h"
namespace dravlon {

WaitingDialog* WaitingDialog::create() {
    return stage::initializedOrNull(new (std::nothrow) WaitingDialog());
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
