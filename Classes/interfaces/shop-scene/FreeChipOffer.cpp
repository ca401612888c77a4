/*
 * Chooses an ad, shows the caller's indicator while it runs and pays the chips when it ends.
 * Everything the ad callback needs travels inside it, so the payment does not depend on the caller
 * still existing.
 */
#include "Classes/interfaces/shop-scene/FreeChipOffer.h"

#include <memory>

#include "Classes/common/InfoDialog.h"
#include "Classes/components/StoredData.h"
#include "Classes/helpers/Money.h"
#include "Classes/interfaces/shop-scene/PendingIndicator.h"
#include "Classes/services/AdsInterface.h"
#include "Classes/services/ServiceLocator.h"
#include "libraries/kx-library/KXDataInfo.h"

namespace dravlon {

namespace {

constexpr unsigned UserSeat = 0;

// Pays on the first call only, so that a repeated ad callback pays nothing more.
class OneReward {
public:
    bool claim() {
        if (claimed_) {
            return false;
        }
        claimed_ = true;
        return true;
    }

private:
    bool claimed_ = false;
};

} // namespace

void FreeChipOffer::start(PendingIndicator& indicator) {
    if (indicator.isShown()) {
        return;
    }
    AdsInterface* ads = ServiceLocator::getAds();
    // Held by pointer so that copies of the callback share one claimed flag; captured by value,
    // each copy could pay once.
    auto reward = std::make_shared<OneReward>();
    if (ads->hasRewardedVideo()) {
        // The owner, and with it the indicator, may be gone when the video ends.
        indicator.show();
        // The raw pointer is used only after the liveness check. The payment stands outside that
        // check, so a closed shop still pays.
        PendingIndicator* shown = &indicator;
        auto alive = indicator.liveness();
        ads->showRewardedVideo([reward, shown, alive](bool rewarded) {
            if (!alive.expired()) {
                shown->hide();
            }
            // An unrewarded end only hides the indicator and leaves the claim open.
            if (rewarded && reward->claim()) {
                payReward();
            }
        });
    } else if (!ads->hasInterstitialAd()) {
        InfoDialog::showMessage("info_dialog_no_ads", {{"info_dialog_ok", nullptr}});
    } else {
        indicator.show();
        PendingIndicator* shown = &indicator;
        auto alive = indicator.liveness();
        // This callback carries no result, so its arrival alone earns the reward.
        ads->showInterstitialAd([reward, shown, alive] {
            if (!alive.expired()) {
                shown->hide();
            }
            if (reward->claim()) {
                payReward();
            }
        });
    }
}

void FreeChipOffer::payReward() {
    // Reward is added and RewardText is shown; they are separate constants and must be changed
    // together.
    kx::getAndSet<data::Money>([](long long& money) { money = addChips(money, Reward); }, UserSeat);
    InfoDialog::showMessage("received_money_with_amount", {RewardText}, {{"info_dialog_ok", nullptr}});
}

} // namespace dravlon
