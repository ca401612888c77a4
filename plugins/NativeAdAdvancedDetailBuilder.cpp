#include "plugins/NativeAdAdvancedDetailBuilder.h"

namespace quillfen::plugin::ads::admob {

using Builder = NativeAdAdvancedDetailBuilder;

const std::string Builder::AssetHeadline = "asset_headline";
const std::string Builder::AssetBody = "asset_body";
const std::string Builder::AssetImage = "asset_image";
const std::string Builder::AssetCallToAction = "asset_call_to_action";
const std::string Builder::AssetIcon = "asset_icon";
const std::string Builder::AssetMedia = "asset_media";
const std::string Builder::AssetStarRating = "asset_star_rating";
const std::string Builder::AssetStore = "asset_store";
const std::string Builder::AssetPrice = "asset_price";
const std::string Builder::AssetAdvertiser = "asset_advertiser";
const std::string Builder::AssetLogo = "asset_logo";

Builder& Builder::setUsingHealine(bool shown) {
    return setFlag(AssetHeadline, shown);
}

Builder& Builder::setUsingHealineId(const std::string& viewId) {
    return setViewId(AssetHeadline, viewId);
}

Builder& Builder::setUsingBody(bool shown) {
    return setFlag(AssetBody, shown);
}

Builder& Builder::setUsingBodyId(const std::string& viewId) {
    return setViewId(AssetBody, viewId);
}

Builder& Builder::setUsingImage(bool shown) {
    return setFlag(AssetImage, shown);
}

Builder& Builder::setUsingImageId(const std::string& viewId) {
    return setViewId(AssetImage, viewId);
}

Builder& Builder::setUsingCallToAction(bool shown) {
    return setFlag(AssetCallToAction, shown);
}

Builder& Builder::setUsingCallToActionId(const std::string& viewId) {
    return setViewId(AssetCallToAction, viewId);
}

Builder& Builder::setUsingIcon(bool shown) {
    return setFlag(AssetIcon, shown);
}

Builder& Builder::setUsingIconId(const std::string& viewId) {
    return setViewId(AssetIcon, viewId);
}

Builder& Builder::setUsingMedia(bool shown) {
    return setFlag(AssetMedia, shown);
}

Builder& Builder::setUsingMediaId(const std::string& viewId) {
    return setViewId(AssetMedia, viewId);
}

Builder& Builder::setUsingStarRating(bool shown) {
    return setFlag(AssetStarRating, shown);
}

Builder& Builder::setUsingStarRatingId(const std::string& viewId) {
    return setViewId(AssetStarRating, viewId);
}

Builder& Builder::setUsingStore(bool shown) {
    return setFlag(AssetStore, shown);
}

Builder& Builder::setUsingStoreId(const std::string& viewId) {
    return setViewId(AssetStore, viewId);
}

Builder& Builder::setUsingPrice(bool shown) {
    return setFlag(AssetPrice, shown);
}

Builder& Builder::setUsingPriceId(const std::string& viewId) {
    return setViewId(AssetPrice, viewId);
}

Builder& Builder::setUsingAdvertiser(bool shown) {
    return setFlag(AssetAdvertiser, shown);
}

Builder& Builder::setUsingAdvertiserId(const std::string& viewId) {
    return setViewId(AssetAdvertiser, viewId);
}

Builder& Builder::setUsingLogo(bool shown) {
    return setFlag(AssetLogo, shown);
}

Builder& Builder::setUsingLogoId(const std::string& viewId) {
    return setViewId(AssetLogo, viewId);
}

Builder::Detail Builder::build() const {
    return detail_;
}

Builder& Builder::setFlag(const std::string& asset, bool shown) {
    detail_[asset] = shown ? "true" : "false";
    return *this;
}

Builder& Builder::setViewId(const std::string& asset, const std::string& viewId) {
    detail_[asset] = viewId;
    return *this;
}

} // namespace quillfen::plugin::ads::admob
