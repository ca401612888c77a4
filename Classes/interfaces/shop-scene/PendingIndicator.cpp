/*
 * Wraps a waiting dialog so that its owner can show, hide and query it without checking whether it
 * could be created.
 */
#include "Classes/interfaces/shop-scene/PendingIndicator.h"

#include "Classes/common/WaitingDialog.h"
#include "libraries/kx-library/KXBackButtonComponent.h"

namespace dravlon {

PendingIndicator::PendingIndicator() : dialog_(WaitingDialog::create()) {
    if (dialog_) {
        WaitingDialog* dialog = dialog_.get();
        // The key is heard only while the indicator is on screen.
        dialog->addComponent(kx::BackButtonComponent::create([dialog] { dialog->hide(); }));
    }
}

PendingIndicator::~PendingIndicator() {
    hide();
}

void PendingIndicator::show() {
    if (dialog_ && !dialog_->isWaiting()) {
        dialog_->show(kx::dialog::Dialog::TopLevel);
    }
}

void PendingIndicator::hide() {
    if (dialog_) {
        dialog_->hide();
    }
}

bool PendingIndicator::isShown() const {
    // Without a dialog this is false, so callers that test it go ahead.
    return dialog_ && dialog_->isWaiting();
}

} // namespace dravlon
