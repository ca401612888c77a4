#pragma once

#include <vector>

#include "Classes/services/AdsInterface.h"

namespace dravlon {

// Stands in for the ads service: says whether a video or an interstitial is ready and keeps the
// callbacks of the ads shown, for the test to answer (once, twice, or never).
class FakeAds : public AdsInterface {
public:
    bool videoReady = false;
    bool interstitialReady = false;
    std::vector<RewardedVideoCallback> videos;
    std::vector<InterstitialCallback> interstitials;

    void showBannerAd() override {}
    void hideBannerAd() override {}
    void showNativeExpressAd(float, float, float, float) override {}
    void hideNativeExpressAd() override {}
    void showInterstitialAd(InterstitialCallback callback) override { interstitials.push_back(std::move(callback)); }
    bool hasInterstitialAd() override { return interstitialReady; }
    void showRewardedVideo(RewardedVideoCallback callback) override { videos.push_back(std::move(callback)); }
    bool hasRewardedVideo() override { return videoReady; }
    stage::Size getBannerAdSize() override { return {}; }
};

} // namespace dravlon
