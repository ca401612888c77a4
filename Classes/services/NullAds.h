#pragma once

#include "Classes/services/AdsInterface.h"

namespace dravlon {

// No ads: banners do nothing and every request calls back at once, unrewarded.
class NullAds : public AdsInterface {
public:
    void showBannerAd() override;
    void hideBannerAd() override;
    void showNativeExpressAd(float width, float height, float x, float y) override;
    void hideNativeExpressAd() override;
    void showInterstitialAd(InterstitialCallback callback) override;
    bool hasInterstitialAd() override;
    void showRewardedVideo(RewardedVideoCallback callback) override;
    bool hasRewardedVideo() override;
    stage::Size getBannerAdSize() override;
};

} // namespace dravlon
