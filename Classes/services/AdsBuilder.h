#pragma once

#include <deque>
#include <memory>
#include <string>

#include "Classes/services/AdsInterface.h"

namespace dravlon {

// Builds the ads service of a type from its ad-unit ids.
class AdsBuilder {
public:
    // 0 and 2: NullAds; 1: GoogleAds; any other value builds nothing.
    enum class Type : int { Null = 0, Google = 1, Disabled = 2 };

    explicit AdsBuilder(Type type);

    AdsBuilder& setBannerAdId(const std::string& adId);
    AdsBuilder& setNativeExpressAdId(const std::string& adId);
    AdsBuilder& setNativeAdvancedAdId(const std::string& adId);
    // Comma-separated ids, kept unchanged; a trailing comma adds no empty id.
    AdsBuilder& setInterstitialAdId(const std::string& adIds);
    AdsBuilder& setRewardedVideoId(const std::string& adIds);

    std::unique_ptr<AdsInterface> build() const;

private:
    static std::deque<std::string> splitAtCommas(const std::string& text);

    Type type_;
    std::string bannerAdId_;
    std::string nativeExpressAdId_;
    std::string nativeAdvancedAdId_;
    std::deque<std::string> interstitialAdIds_;
    std::deque<std::string> rewardedVideoIds_;
};

} // namespace dravlon
