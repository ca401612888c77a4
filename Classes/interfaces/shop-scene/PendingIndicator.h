#pragma once

#include <functional>
#include <memory>

#include "platform/stage/RefPtr.h"

namespace dravlon {

class WaitingDialog;

// The waiting indicator of one pending purchase or ad, so that the screen can never stay locked:
// it comes down when its owner hides it (the result arrived), after `Timeout` seconds, or at the
// back key, whichever comes first. Hiding or giving up twice does nothing more.
class PendingIndicator {
public:
    // Longer than the ads service waits for an ad that reports nothing, so that its own answer
    // normally comes first.
    static constexpr float Timeout = 130;

    PendingIndicator();
    ~PendingIndicator();
    PendingIndicator(const PendingIndicator&) = delete;
    PendingIndicator& operator=(const PendingIndicator&) = delete;

    // Shows the indicator at the top level; `onGiveUp` runs if the timeout or the back key takes
    // it down before `hide`.
    void show(std::function<void()> onGiveUp = {});
    void hide();
    bool isShown() const { return shown_; }

    WaitingDialog* getDialog() const { return dialog_.get(); }
    // Expires with the indicator, for callbacks that may arrive after its owner is gone.
    std::weak_ptr<void> liveness() const { return alive_; }

private:
    void giveUp();

    stage::RefPtr<WaitingDialog> dialog_;
    std::function<void()> onGiveUp_;
    bool shown_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace dravlon
