#pragma once

#include "libraries/kx-library/KXDialog.h"

namespace dravlon {

class WaitingSprite;

// The window-sized, dimmed dialog with the spinning picture, shown while an ad or a purchase is
// pending. It has no back key and covers the whole window, so that no touch falls outside it:
// only its owner closes it, or, should the result never come, the time cap, after which it
// comes down by itself (the owner still applies a result that arrives later, and its hide then
// does nothing). The owner holds it for its own lifetime and shows and hides it as often as
// needed.
class WaitingDialog : public kx::dialog::Dialog {
public:
    // Seconds on screen at most, counted from the end of its show.
    static constexpr float TimeCap = 60;
    static constexpr int TimeCapActionTag = 0x5741;

    static WaitingDialog* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void show(unsigned level = TopLevel) override;
    // Nothing when it is not shown (its time cap has taken it down already).
    void hide() override;

    bool isWaiting() const { return waiting_; }
    WaitingSprite* getWaitingSprite() const { return sprite_; }

protected:
    WaitingDialog() = default;

private:
    void startTimeCap();

    WaitingSprite* sprite_ = nullptr;
    bool waiting_ = false;
};

} // namespace dravlon
