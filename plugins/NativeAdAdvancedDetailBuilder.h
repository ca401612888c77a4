/*
 * Collects, through chained calls, which assets a native advanced ad shows and the host-side view
 * id for each, and hands the result over as one map of text to text. The setters come in pairs,
 * one pair for each asset: one takes a bool and the other a view id. Both return the builder, so
 * calls can follow one another in a single expression that ends with build().
 */
#pragma once

#include <map>
#include <string>

namespace quillfen::plugin::ads::admob {

// Which assets a native advanced ad shows, and which host-side view shows each.
class NativeAdAdvancedDetailBuilder {
public:
    using Detail = std::map<std::string, std::string>;

    // Declared here and defined in a source file, so these strings are filled at program start; a
    // static object of another source file must not read them while it is being constructed, since
    // the order between files is not fixed.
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

    NativeAdAdvancedDetailBuilder& setUsingHealine(bool shown);
    NativeAdAdvancedDetailBuilder& setUsingHealineId(const std::string& viewId);
    NativeAdAdvancedDetailBuilder& setUsingBody(bool shown);
    NativeAdAdvancedDetailBuilder& setUsingBodyId(const std::string& viewId);
    NativeAdAdvancedDetailBuilder& setUsingImage(bool shown);
    NativeAdAdvancedDetailBuilder& setUsingImageId(const std::string& viewId);
    NativeAdAdvancedDetailBuilder& setUsingCallToAction(bool shown);
    NativeAdAdvancedDetailBuilder& setUsingCallToActionId(const std::string& viewId);
    NativeAdAdvancedDetailBuilder& setUsingIcon(bool shown);
    NativeAdAdvancedDetailBuilder& setUsingIconId(const std::string& viewId);
    NativeAdAdvancedDetailBuilder& setUsingMedia(bool shown);
    NativeAdAdvancedDetailBuilder& setUsingMediaId(const std::string& viewId);
    NativeAdAdvancedDetailBuilder& setUsingStarRating(bool shown);
    NativeAdAdvancedDetailBuilder& setUsingStarRatingId(const std::string& viewId);
    NativeAdAdvancedDetailBuilder& setUsingStore(bool shown);
    NativeAdAdvancedDetailBuilder& setUsingStoreId(const std::string& viewId);
    NativeAdAdvancedDetailBuilder& setUsingPrice(bool shown);
    NativeAdAdvancedDetailBuilder& setUsingPriceId(const std::string& viewId);
    NativeAdAdvancedDetailBuilder& setUsingAdvertiser(bool shown);
    NativeAdAdvancedDetailBuilder& setUsingAdvertiserId(const std::string& viewId);
    NativeAdAdvancedDetailBuilder& setUsingLogo(bool shown);
    NativeAdAdvancedDetailBuilder& setUsingLogoId(const std::string& viewId);

    // Returns the map by value and is const, so the builder can go on being changed without
    // touching a detail built earlier.
    Detail build() const;

private:
    NativeAdAdvancedDetailBuilder& setFlag(const std::string& asset, bool shown);
    NativeAdAdvancedDetailBuilder& setViewId(const std::string& asset, const std::string& viewId);

    Detail detail_;
};

} // namespace quillfen::plugin::ads::admob
