#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "Classes/services/AdsInterface.h"
#include "Classes/services/AdsPlatform.h"
#include "plugins/AdmobProtocolAds.h"

namespace dravlon {

// The ads service over the ad-network plug-in: rotates through the ad-unit ids,
// keeps one ad of each kind loading, queues the callers' callbacks while an ad
// is shown, and runs them on the engine thread when the plug-in's result
// arrives there, or as failed when no result arrives in time.
class GoogleAds : public AdsInterface {
public:
    using NativeAdAdvancedType = quillfen::plugin::ads::admob::NativeAdAdvancedType;

    GoogleAds(std::string bannerAdId, std::string nativeExpressAdId, std::string nativeAdvancedAdId,
              const std::deque<std::string>& interstitialAdIds, const std::deque<std::string>& rewardedVideoIds,
              AdsPlatform platform = AdsPlatform::engine());
    ~GoogleAds() override;
    GoogleAds(const GoogleAds&) = delete;
    GoogleAds& operator=(const GoogleAds&) = delete;

    void showBannerAd() override;
    void hideBannerAd() override;
    void showNativeExpressAd(float width, float height, float x, float y) override;
    void hideNativeExpressAd() override;
    void showInterstitialAd(InterstitialCallback callback) override;
    bool hasInterstitialAd() override;
    void showRewardedVideo(RewardedVideoCallback callback) override;
    bool hasRewardedVideo() override;
    stage::Size getBannerAdSize() override;

    void showNativeAdvancedAd(NativeAdAdvancedType type, const std::string& layout, float width, float height, float x,
                              float y, const std::map<std::string, std::string>& detail);
    void hideNativeAdvancedAd();

    void loadInterstitialAd();
    void loadRewardedVideo();
    void flushInterstitialAdCallbacks();
    void flushRewardedVideoCallbacks(bool rewarded);

private:
    void listenToPluginResults();
    void onPluginResult(int code);
    void startShowTimeout(unsigned& showNumber, bool interstitial);
    void onShowTimeout(unsigned showNumber, bool interstitial);

    std::string bannerAdId_;
    std::string nativeExpressAdId_;
    std::string nativeAdvancedAdId_;
    std::deque<std::string> interstitialAdIds_;
    std::deque<std::string> rewardedVideoIds_;
    std::deque<InterstitialCallback> interstitialCallbacks_;
    std::deque<RewardedVideoCallback> rewardedVideoCallbacks_;
    quillfen::plugin::ads::AdmobProtocolAds plugin_;
    AdsPlatform platform_;
    // Numbers the shows of each kind, so that a timeout of an earlier show does nothing.
    unsigned interstitialShow_ = 0;
    unsigned rewardedVideoShow_ = 0;
    // Work that reaches the engine thread later runs only while this is alive.
    std::shared_ptr<GoogleAds*> alive_;
};

} // namespace dravlon
