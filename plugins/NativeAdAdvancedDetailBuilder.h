#pragma once

#include <map>
#include <string>

namespace quillfen::plugin::ads::admob {

// Which assets a native advanced ad shows, and which host-side view shows each.
class NativeAdAdvancedDetailBuilder {
public:
    using Detail = std::map<std::string, std::string>;

    static const std::string AssetHeadline;
    static const std::string AssetBody;
    static const std::string AssetImage;
    static const std::string AssetCallToAction;
    static const std::string AssetIcon;
    static const std::string AssetMedia;
    static const std::string AssetStarRating;
    static const std::string AssetStore;
    static const std::string AssetPrice;
    static const std::string AssetAdvertiser;
    static const std::string AssetLogo;

    NativeAdAdvancedDetailBuilder& setUsingHealine(bool using_);
    NativeAdAdvancedDetailBuilder& setUsingHealineId(const std::string& viewId);
    NativeAdAdvancedDetailBuilder& setUsingBody(bool using_);
    NativeAdAdvancedDetailBuilder& setUsingBodyId(const std::string& viewId);
    NativeAdAdvancedDetailBuilder& setUsingImage(bool using_);
    NativeAdAdvancedDetailBuilder& setUsingImageId(const std::string& viewId);
    NativeAdAdvancedDetailBuilder& setUsingCallToAction(bool using_);
    NativeAdAdvancedDetailBuilder& setUsingCallToActionId(const std::string& viewId);
    NativeAdAdvancedDetailBuilder& setUsingIcon(bool using_);
    NativeAdAdvancedDetailBuilder& setUsingIconId(const std::string& viewId);
    NativeAdAdvancedDetailBuilder& setUsingMedia(bool using_);
    NativeAdAdvancedDetailBuilder& setUsingMediaId(const std::string& viewId);
    NativeAdAdvancedDetailBuilder& setUsingStarRating(bool using_);
    NativeAdAdvancedDetailBuilder& setUsingStarRatingId(const std::string& viewId);
    NativeAdAdvancedDetailBuilder& setUsingStore(bool using_);
    NativeAdAdvancedDetailBuilder& setUsingStoreId(const std::string& viewId);
    NativeAdAdvancedDetailBuilder& setUsingPrice(bool using_);
    NativeAdAdvancedDetailBuilder& setUsingPriceId(const std::string& viewId);
    NativeAdAdvancedDetailBuilder& setUsingAdvertiser(bool using_);
    NativeAdAdvancedDetailBuilder& setUsingAdvertiserId(const std::string& viewId);
    NativeAdAdvancedDetailBuilder& setUsingLogo(bool using_);
    NativeAdAdvancedDetailBuilder& setUsingLogoId(const std::string& viewId);

    Detail build() const;

private:
    NativeAdAdvancedDetailBuilder& setFlag(const std::string& asset, bool using_);
    NativeAdAdvancedDetailBuilder& setViewId(const std::string& asset, const std::string& viewId);

    Detail detail_;
};

} // namespace quillfen::plugin::ads::admob
