#pragma once

#include <memory>

#include "platform/stage/RefPtr.h"

namespace dravlon {

class WaitingDialog;

// The waiting indicator of one pending purchase or ad, so that the screen can never stay locked:
// it comes down when its owner hides it (the result arrived), at the back key, or by itself after
// the waiting dialog's time cap, whichever comes first. Hiding twice does nothing more.
class PendingIndicator {
public:
    PendingIndicator();
    ~PendingIndicator();
    PendingIndicator(const PendingIndicator&) = delete;
    PendingIndicator& operator=(const PendingIndicator&) = delete;

    // Shows the indicator at the top level; nothing while it is up.
    void show();
    void hide();
    bool isShown() const;

    WaitingDialog* getDialog() const { return dialog_.get(); }
    // Expires with the indicator, for callbacks that may arrive after its owner is gone.
    std::weak_ptr<void> liveness() const { return alive_; }

private:
    stage::RefPtr<WaitingDialog> dialog_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace dravlon
