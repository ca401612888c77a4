#include "Classes/interfaces/shop-scene/PendingIndicator.h"

#include <utility>

#include "Classes/common/WaitingDialog.h"
#include "libraries/kx-library/KXBackButtonComponent.h"
#include "libraries/kx-library/KXSequence.h"

namespace dravlon {

namespace {

constexpr int TimeoutTag = 0x7e11;

} // namespace

PendingIndicator::PendingIndicator() : dialog_(WaitingDialog::create()) {
    if (dialog_) {
        dialog_->addComponent(kx::BackButtonComponent::create([this] { giveUp(); }));
    }
}

PendingIndicator::~PendingIndicator() {
    if (dialog_) {
        // The dialog may outlive its owner in the dialog stack: nothing of it may call back here.
        dialog_->removeAllComponents();
        dialog_->stopActionByTag(TimeoutTag);
        hide();
    }
}

void PendingIndicator::show(std::function<void()> onGiveUp) {
    onGiveUp_ = std::move(onGiveUp);
    if (!dialog_ || shown_) {
        return;
    }
    shown_ = true;
    dialog_->show(kx::dialog::Dialog::TopLevel);
    stage::Action* timeout = kx::Sequence::create()->delay(Timeout)->then([this] { giveUp(); });
    timeout->setTag(TimeoutTag);
    dialog_->runAction(timeout);
}

void PendingIndicator::hide() {
    if (!shown_) {
        return;
    }
    shown_ = false;
    onGiveUp_ = nullptr;
    dialog_->stopActionByTag(TimeoutTag);
    dialog_->hide();
}

void PendingIndicator::giveUp() {
    if (!shown_) {
        return;
    }
    std::function<void()> onGiveUp = std::move(onGiveUp_);
    hide();
    if (onGiveUp) {
        onGiveUp();
    }
}

} // namespace dravlon
