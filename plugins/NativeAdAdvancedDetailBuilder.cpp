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

Builder& Builder::setUsingHealine(bool using_) {
    return setFlag(AssetHeadline, using_);
}

Builder& Builder::setUsingHealineId(const std::string& viewId) {
    return setViewId(AssetHeadline, viewId);
}

Builder& Builder::setUsingBody(bool using_) {
    return setFlag(AssetBody, using_);
}

Builder& Builder::setUsingBodyId(const std::string& viewId) {
    return setViewId(AssetBody, viewId);
}

Builder& Builder::setUsingImage(bool using_) {
    return setFlag(AssetImage, using_);
}

Builder& Builder::setUsingImageId(const std::string& viewId) {
    return setViewId(AssetImage, viewId);
}

Builder& Builder::setUsingCallToAction(bool using_) {
    return setFlag(AssetCallToAction, using_);
}

Builder& Builder::setUsingCallToActionId(const std::string& viewId) {
    return setViewId(AssetCallToAction, viewId);
}

Builder& Builder::setUsingIcon(bool using_) {
    return setFlag(AssetIcon, using_);
}

Builder& Builder::setUsingIconId(const std::string& viewId) {
    return setViewId(AssetIcon, viewId);
}

Builder& Builder::setUsingMedia(bool using_) {
    return setFlag(AssetMedia, using_);
}

Builder& Builder::setUsingMediaId(const std::string& viewId) {
    return setViewId(AssetMedia, viewId);
}

Builder& Builder::setUsingStarRating(bool using_) {
    return setFlag(AssetStarRating, using_);
}

Builder& Builder::setUsingStarRatingId(const std::string& viewId) {
    return setViewId(AssetStarRating, viewId);
}

Builder& Builder::setUsingStore(bool using_) {
    return setFlag(AssetStore, using_);
}

Builder& Builder::setUsingStoreId(const std::string& viewId) {
    return setViewId(AssetStore, viewId);
}

Builder& Builder::setUsingPrice(bool using_) {
    return setFlag(AssetPrice, using_);
}

Builder& Builder::setUsingPriceId(const std::string& viewId) {
    return setViewId(AssetPrice, viewId);
}

Builder& Builder::setUsingAdvertiser(bool using_) {
    return setFlag(AssetAdvertiser, using_);
}

Builder& Builder::setUsingAdvertiserId(const std::string& viewId) {
    return setViewId(AssetAdvertiser, viewId);
}

Builder& Builder::setUsingLogo(bool using_) {
    return setFlag(AssetLogo, using_);
}

Builder& Builder::setUsingLogoId(const std::string& viewId) {
    return setViewId(AssetLogo, viewId);
}

Builder::Detail Builder::build() const {
    return detail_;
}

Builder& Builder::setFlag(const std::string& asset, bool using_) {
    detail_[asset] = using_ ? "true" : "false";
    return *this;
}

Builder& Builder::setViewId(const std::string& asset, const std::string& viewId) {
    detail_[asset] = viewId;
    return *this;
}

} // namespace quillfen::plugin::ads::admob
