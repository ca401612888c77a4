/*
 * Replaces real ads where none are to be shown. Requests are answered inside the call itself, so a
 * caller that waits for its callback can go on.
 */
#include "Classes/services/NullAds.h"

namespace dravlon {

void NullAds::showBannerAd() {}

void NullAds::hideBannerAd() {}

void NullAds::showNativeExpressAd(float, float, float, float) {}

void NullAds::hideNativeExpressAd() {}

void NullAds::showInterstitialAd(InterstitialCallback callback) {
    if (callback) {
        callback();
    }
}

bool NullAds::hasInterstitialAd() {
    return false;
}

void NullAds::showRewardedVideo(RewardedVideoCallback callback) {
    if (callback) {
        callback(false);
    }
}

bool NullAds::hasRewardedVideo() {
    return false;
}

// Zero in both directions, as there is no banner.
stage::Size NullAds::getBannerAdSize() {
    return stage::Size(0.0f, 0.0f);
}

} // namespace dravlon
