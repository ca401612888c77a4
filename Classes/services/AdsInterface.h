#pragma once

#include <functional>

#include "platform/stage/Size.h"

namespace dravlon {

// Banners, native ads, interstitials and rewarded videos. Every interstitial
// request calls back once when the ad has closed, or at once when none is
// ready; every rewarded-video request calls back once with whether the reward
// was earned, or at once with false when none is ready.
class AdsInterface {
public:
    using InterstitialCallback = std::function<void()>;
    using RewardedVideoCallback = std::function<void(bool rewarded)>;

    virtual ~AdsInterface() = default;

    virtual void showBannerAd() = 0;
    virtual void hideBannerAd() = 0;
    // Size and position in points, the position measured from the top left of the screen.
    virtual void showNativeExpressAd(float width, float height, float x, float y) = 0;
    virtual void hideNativeExpressAd() = 0;
    virtual void showInterstitialAd(InterstitialCallback callback) = 0;
    virtual bool hasInterstitialAd() = 0;
    virtual void showRewardedVideo(RewardedVideoCallback callback) = 0;
    virtual bool hasRewardedVideo() = 0;
    // In points.
    virtual stage::Size getBannerAdSize() = 0;
};

} // namespace dravlon
