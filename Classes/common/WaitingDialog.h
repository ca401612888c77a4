#pragma once

#include "libraries/kx-library/KXDialog.h"

namespace dravlon {

class WaitingSprite;

// The window-sized, dimmed dialog with the spinning picture, shown while an ad or a purchase is
// pending. It has no back key and covers the whole window, so that no touch falls outside it:
// only its owner closes it. The owner holds it for its own lifetime and shows and hides it as
// often as needed.
class WaitingDialog : public kx::dialog::Dialog {
public:
    static WaitingDialog* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;

    WaitingSprite* getWaitingSprite() const { return sprite_; }

protected:
    WaitingDialog() = default;

private:
    WaitingSprite* sprite_ = nullptr;
};

} // namespace dravlon
