#pragma once

#include <memory>
#include <string>

#include "libraries/kx-library/KXBackButtonListener.h"
#include "libraries/kx-library/KXDialog.h"
#include "platform/designer/MemberAssigner.h"
#include "platform/designer/NodeLoaderListener.h"
#include "platform/designer/SelectorResolver.h"
#include "platform/stage/RefPtr.h"

namespace dravlon {

class MultilingualLabel;
class WaitingDialog;

// The offer made when the user's chips do not reach the smallest stake, read from
// "common/MoneyDialog": play on with at least 1000 chips (then choose a table), or watch an ad for
// at least 2000. Neither ever lowers the chips. An ad pays once, however often the button is
// pressed or the ad's callbacks arrive; while it plays the waiting indicator covers the screen,
// and it always comes down: with the ad's result, at the back key (no chips), or at its own time
// cap without a result (no chips; a later result pays nothing).
class MoneyDialog : public kx::dialog::Dialog,
                    public kx::BackButtonListener<MoneyDialog>,
                    public designer::NodeLoaderListener,
                    public designer::MemberAssigner,
                    public designer::SelectorResolver {
public:
    static constexpr const char* FileName = "common/MoneyDialog";
    static constexpr const char* ClassName = "MoneyDialog";
    static constexpr const char* ScreenName = "Money dialog";
    static constexpr long long PlayChips = 1000;
    static constexpr long long AdChips = 2000;

    // The offer, loaded and not shown; null when the file has no root of this class.
    static MoneyDialog* openNode();
    // For the loader only.
    static MoneyDialog* create();

    void onPlayButtonPressed();
    void onWatchAdsButtonPressed();
    void onBackButtonPressed() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onNodeLoaded(stage::Node* node, designer::NodeLoader* loader) override;
    bool onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) override;
    designer::MenuHandler onResolveMenuItemSelector(stage::Ref* target, const std::string& selectorName) override;
    designer::ControlHandler onResolveControlSelector(stage::Ref* target, const std::string& selectorName) override;

    MultilingualLabel* getFreeLabel() const { return freeLabel_; }
    MultilingualLabel* getRewardLabel() const { return rewardLabel_; }
    WaitingDialog* getWaitingDialog() const { return waitingDialog_.get(); }
    bool isWaitingForAd() const { return pendingAd_ != nullptr; }

protected:
    MoneyDialog() = default;

private:
    struct PendingAd;

    void startAd(bool rewardedVideo);
    // The one end of a pending ad, whichever way it comes.
    void finishAd(bool watched);
    void grantAdChips();

    MultilingualLabel* freeLabel_ = nullptr;
    MultilingualLabel* rewardLabel_ = nullptr;
    stage::RefPtr<WaitingDialog> waitingDialog_;
    std::shared_ptr<PendingAd> pendingAd_;
    // Set once the offer has been taken: nothing more is granted or opened.
    bool settled_ = false;
};

} // namespace dravlon
