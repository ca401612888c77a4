#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/plugin/ProtocolAds.h"
#include "plugins/NativeAdAdvancedDetailBuilder.h"
#include "plugins/NativeAdAdvancedType.h"

namespace quillfen::plugin::ads {

// Typed operations over the ad-network plug-in, which it holds, with the state
// the plug-in does not keep: the sizes of the ads it created and the current
// banner and native express ad. Once the plug-in is unloaded, operations do
// nothing and queries answer 0 or false.
class AdmobProtocolAds {
public:
    using AdsPos = stage::plugin::ProtocolAds::AdsPos;
    using Detail = admob::NativeAdAdvancedDetailBuilder::Detail;

    struct Size {
        int width = 0;
        int height = 0;
        bool operator==(const Size&) const = default;
    };

    struct Position {
        int x = 0;
        int y = 0;
        bool operator==(const Position&) const = default;
    };

    // A named ad size in dp.
    class AdSize {
    public:
        AdSize(std::string description, int width, int height);
        const std::string& getDescription() const;
        operator std::string() const;
        int getWidth() const;
        int getHeight() const;

    private:
        std::string description_;
        int width_;
        int height_;
    };

    static const AdSize Banner;
    static const AdSize LargeBanner;
    static const AdSize MediumRectangle;
    static const AdSize FullBanner;
    static const AdSize Leaderboard;
    static const AdSize Skyscraper;
    static const AdSize SmartBanner;

    explicit AdmobProtocolAds(std::shared_ptr<stage::plugin::ProtocolAds> plugin);

    bool isPluginLoaded() const;
    void setCallback(stage::plugin::ProtocolAds::AdsCallback callback);

    void initialize(const std::string& applicationId);
    void addTestDevice(const std::string& deviceHash);
    void configMediationAdColony(const Detail& settings);

    void createBannerAd(const std::string& adId, int width, int height);
    void createNativeExpressAd(const std::string& adId, int width, int height);
    void createNativeAdvancedAd(const std::string& adId, admob::NativeAdAdvancedType type, const std::string& layout,
                                int width, int height, const Detail& detail);
    void destroyAd(const std::string& adId);
    void showAd(const std::string& adId);
    void hideAd(const std::string& adId);
    void moveAd(const std::string& adId, int x, int y);
    void moveAd(const std::string& adId, AdsPos position);
    int getSizeInPixels(int dp);

    Size getAdSize(const std::string& adId) const;
    Size getAdSizeInPixels(const std::string& adId);
    Position computeAdViewPosition(AdsPos position, int width, int height);

    void showBannerAd(const std::string& adId, int width, int height);
    void showBannerAd(const std::string& adId, const AdSize& size, AdsPos position);
    void moveBannerAd(AdsPos position);
    void moveBannerAd(int x, int y);
    void hideBannerAd();
    int getBannerWidthInPixels();
    int getBannerHeightInPixels();

    void showNativeExpressAd(const std::string& adId, int width, int height);
    void showNativeExpressAd(const std::string& adId, int width, int height, AdsPos position);
    void showNativeExpressAd(const std::string& adId, int width, int height, int x, int y);
    void moveNativeExpressAd(AdsPos position);
    void moveNativeExpressAd(int x, int y);
    void hideNativeExpressAd();

    void showInterstitialAd();
    void loadInterstitialAd(const std::string& adId);
    bool hasInterstitialAd();
    void showRewardedAd();
    void loadRewardedAd(const std::string& adId);
    bool hasRewardedAd();

private:
    void call(const std::string& method, const stage::plugin::PluginParams& params = {});
    int callInt(const std::string& method, const stage::plugin::PluginParams& params = {});
    bool callBool(const std::string& method, const stage::plugin::PluginParams& params = {});
    void recordSize(const std::string& adId, int width, int height);

    std::weak_ptr<stage::plugin::ProtocolAds> plugin_;
    std::unordered_map<std::string, Size> adSizes_;
    Size bannerSize_;
    Size nativeExpressSize_;
    std::string bannerId_;
    std::string nativeExpressId_;
};

} // namespace quillfen::plugin::ads
