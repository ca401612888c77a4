/*
 * Tops up a user who is short of chips, either at once or after an ad, and makes sure that one
 * offer pays at most once. Two members guard this: settled_ marks an offer already taken,
 * pendingAd_ an ad still running, and both buttons check them first. An ad runs from startAd
 * through a shared PendingAd to finishAd, which is the single place where its outcome is handled.
 * The ad result, the back key and the hiding of the waiting indicator all report to that same
 * PendingAd, so whichever comes first decides.
 */
#include "Classes/interfaces/home-scene/layer/MoneyDialog.h"

#include <algorithm>
#include <new>

#include "Classes/common/DialogHelpers.h"
#include "Classes/common/DialogLoaderLibrary.h"
#include "Classes/common/InfoDialog.h"
#include "Classes/common/MemberBinding.h"
#include "Classes/common/MultilingualLabel.h"
#include "Classes/common/SelectorBinding.h"
#include "Classes/common/WaitingDialog.h"
#include "Classes/components/StoredData.h"
#include "Classes/interfaces/home-scene/layer/BettingDialog.h"
#include "Classes/services/ServiceLocator.h"
#include "libraries/kx-library/KXBackButtonComponent.h"
#include "libraries/kx-library/KXDataInfo.h"
#include "platform/stage/Initialized.h"

namespace dravlon {

namespace {

constexpr const char* kSource = "Classes/interfaces/home-scene/layer/MoneyDialog";
constexpr unsigned UserSeat = 0;
// The component is named so that finishAd and onExit can remove it again without keeping a pointer
// to it.
constexpr const char* BackKeyName = "MoneyDialog.backKey";

// Raises the user's chips to at least the amount; never lowers them.
void raiseChipsTo(long long amount) {
    // With 300 chips and an amount of 1000 the user ends up with 1000; with 5000 chips the same
    // call stores 5000 again.
    kx::set<data::Money>(std::max(kx::get<data::Money>(UserSeat), amount), UserSeat);
}

} // namespace

// One ad shown for the offer. The ad service may keep its callback for as long as it likes and
// call it any number of times; only the first end of the ad reaches the dialog, which the
// request holds until then.
struct MoneyDialog::PendingAd {
    // Dialog and request hold each other while the ad runs. finishAd and onExit break that cycle
    // by clearing this pointer; otherwise neither would be freed.
    stage::RefPtr<MoneyDialog> dialog;

    // After the first end the pointer is null, so later calls do nothing. If the ad reports true
    // and the hiding indicator then reports false, the chips stay granted and the false is
    // ignored.
    void end(bool watched) {
        if (MoneyDialog* offer = dialog.get()) {
            offer->finishAd(watched);
        }
    }
};

MoneyDialog* MoneyDialog::openNode() {
    return DialogLoaderLibrary()
        .addWidget()
        .addButton()
        .addText()
        .addButtonEx()
        .addClass<MoneyDialog>(ClassName)
        .addMultilingualLabel()
        .addMultilingualButton()
        .read<MoneyDialog>(FileName);
}

MoneyDialog* MoneyDialog::create() {
    return stage::initializedOrNull(new (std::nothrow) MoneyDialog());
}

bool MoneyDialog::init() {
    if (!Dialog::init()) {
        return false;
    }
    DialogHelpers::dimWhenShown(this);
    waitingDialog_ = WaitingDialog::create();
    return true;
}

void MoneyDialog::onEnter() {
    Dialog::onEnter();
    DialogHelpers::trackScreen(ScreenName);
}

// Leaving with an ad still running abandons it. The request lets go of the dialog first, because
// the ad service may still hold the request and call it later; that call then finds null and pays
// nothing.
void MoneyDialog::onExit() {
    Dialog::onExit();
    if (pendingAd_ != nullptr) {
        pendingAd_->dialog.reset();
        pendingAd_.reset();
    }
    if (waitingDialog_) {
        waitingDialog_->removeComponent(BackKeyName);
    }
    waitingDialog_.reset();
}

void MoneyDialog::onNodeLoaded(stage::Node*, designer::NodeLoader*) {
    // The label pointers stay null when the designer file does not assign them, so each is checked
    // before use.
    if (freeLabel_ != nullptr) {
        freeLabel_->setKey("money_dialog_chips", {std::to_string(PlayChips)});
    }
    if (rewardLabel_ != nullptr) {
        rewardLabel_->setKey("money_dialog_chips", {std::to_string(AdChips)});
    }
}

void MoneyDialog::onPlayButtonPressed() {
    DialogHelpers::playClickSound();
    if (settled_ || pendingAd_ != nullptr) {
        return;
    }
    // Set before the dialog closes, so another press while it is going away returns early and
    // opens no second betting dialog.
    settled_ = true;
    hide();
    raiseChipsTo(PlayChips);
    // At this dialog's level, so the stack opens it once this one has gone.
    if (BettingDialog* betting = BettingDialog::openNode(false)) {
        betting->show(getDialogLevel());
    }
}

void MoneyDialog::onWatchAdsButtonPressed() {
    DialogHelpers::playClickSound();
    if (settled_ || pendingAd_ != nullptr) {
        return;
    }
    AdsInterface* ads = ServiceLocator::getAds();
    // A rewarded video is preferred and an interstitial is the fallback. With neither available
    // only a message appears; settled_ stays false, so the user can try again or play on.
    if (ads->hasRewardedVideo()) {
        startAd(true);
    } else if (!ads->hasInterstitialAd()) {
        InfoDialog::showMessage("info_dialog_no_ads", {{"info_dialog_ok", nullptr}});
    } else {
        startAd(false);
    }
}

// The request is stored in pendingAd_ before anything is shown, since finishAd ignores an end that
// arrives while pendingAd_ is null. The callbacks capture the shared request and not the dialog,
// which lets them outlive it.
void MoneyDialog::startAd(bool rewardedVideo) {
    auto pending = std::make_shared<PendingAd>();
    pending->dialog = this;
    pendingAd_ = pending;
    if (waitingDialog_) {
        waitingDialog_->show(kx::dialog::Dialog::TopLevel);
        kx::BackButtonComponent* backKey = kx::BackButtonComponent::create([pending] { pending->end(false); });
        backKey->setName(BackKeyName);
        waitingDialog_->addComponent(backKey);
        // The indicator comes down by itself after its time cap: the ad has ended without chips.
        waitingDialog_->addDialogDidHideCallback([pending](kx::dialog::Dialog*) { pending->end(false); });
    }
    AdsInterface* ads = ServiceLocator::getAds();
    if (rewardedVideo) {
        ads->showRewardedVideo([pending](bool rewarded) { pending->end(rewarded); });
    } else {
        // This callback carries no result, so the end of an interstitial counts as watched, while
        // a rewarded video passes on its own verdict.
        ads->showInterstitialAd([pending] { pending->end(true); });
    }
}

void MoneyDialog::finishAd(bool watched) {
    if (pendingAd_ == nullptr) {
        return;
    }
    // The request held this dialog; keep it until the end of this call.
    stage::RefPtr<MoneyDialog> self(this);
    // The request is cleared before the indicator is hidden. Hiding can fire the callback added in
    // startAd, which must find the dialog pointer already null, or it would report a second end
    // from inside this one.
    pendingAd_->dialog.reset();
    pendingAd_.reset();
    settled_ = true;
    if (waitingDialog_) {
        waitingDialog_->removeComponent(BackKeyName);
        waitingDialog_->hide();
    }
    if (watched) {
        grantAdChips();
    }
    hide();
}

void MoneyDialog::grantAdChips() {
    raiseChipsTo(AdChips);
    InfoDialog::showMessage("received_money_with_amount", {std::to_string(AdChips)}, {{"info_dialog_ok", nullptr}},
                            getDialogLevel());
}

// Closing this way leaves settled_ unset and grants nothing; an ad still running is dropped in
// onExit.
void MoneyDialog::onBackButtonPressed() {
    DialogHelpers::playClickSound();
    hide();
}

bool MoneyDialog::onAssignMember(stage::Ref* target, const std::string& memberName, stage::Node* node) {
    if (target != this) {
        return false;
    }
    return MemberBinding(memberName, node, {kSource, "onAssignMember", __LINE__})
        .bind("freeLabel_", freeLabel_)
        .bind("rewardLabel_", rewardLabel_)
        .isHandled();
}

designer::MenuHandler MoneyDialog::onResolveMenuItemSelector(stage::Ref* target, const std::string& selectorName) {
    if (target != this) {
        return {};
    }
    return SelectorBinding(selectorName)
        .bind("MoneyDialog::onPlayButtonPressed", [this](stage::Ref*) { onPlayButtonPressed(); })
        .bind("MoneyDialog::onWatchAdsButtonPressed", [this](stage::Ref*) { onWatchAdsButtonPressed(); })
        .bind("MoneyDialog::onBackButtonPressed", [this](stage::Ref*) { onBackButtonPressed(); })
        .getSelector();
}

designer::ControlHandler MoneyDialog::onResolveControlSelector(stage::Ref*, const std::string&) {
    return {};
}

} // namespace dravlon
