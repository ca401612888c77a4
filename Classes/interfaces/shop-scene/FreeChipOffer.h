#pragma once

namespace dravlon {

class PendingIndicator;

// The free chips of the shop: a rewarded video if one is ready, else an interstitial, else the
// message that no ad is there. A watched video (or a closed interstitial) adds `Reward` chips to
// the user's money and says so. Each ad pays at most once, however often its callback arrives,
// and no new ad starts while one is pending.
class FreeChipOffer {
public:
    static constexpr long long Reward = 2000;
    static constexpr const char* RewardText = "2000";

    // The indicator stays up while the ad runs; an ad that ends after the indicator's owner is
    // gone still pays.
    static void start(PendingIndicator& indicator);

    FreeChipOffer() = delete;

private:
    static void payReward();
};

} // namespace dravlon
