#pragma once

#include <optional>

#include "Classes/services/AdsInterface.h"

namespace dravlon::testing {

// Stands in for the ads service: whether an interstitial and a rewarded video are ready, what
// the video answers, and what was asked of it.
class FakeAds : public AdsInterface {
public:
    struct Record {
        bool interstitialReady = true;
        bool videoReady = true;
        bool videoRewards = true;
        int interstitialsShown = 0;
        int videosShown = 0;
        int bannerHides = 0;
    };

    explicit FakeAds(Record& record) : record_(record) {}

    void showBannerAd() override {}
    void hideBannerAd() override { ++record_.bannerHides; }
    void showNativeExpressAd(float, float, float, float) override {}
    void hideNativeExpressAd() override {}
    void showInterstitialAd(InterstitialCallback callback) override {
        ++record_.interstitialsShown;
        if (callback) {
            callback();
        }
    }
    bool hasInterstitialAd() override { return record_.interstitialReady; }
    void showRewardedVideo(RewardedVideoCallback callback) override {
        ++record_.videosShown;
        if (callback) {
            callback(record_.videoReady && record_.videoRewards);
        }
    }
    bool hasRewardedVideo() override { return record_.videoReady; }
    stage::Size getBannerAdSize() override { return {320, 50}; }

private:
    Record& record_;
};

} // namespace dravlon::testing
