/*
 * Collects ad ids through chained setters and builds the ads service that the type selects. The
 * ids matter only for the Google type.
 */
#include "Classes/services/AdsBuilder.h"

#include <sstream>

#include "Classes/services/GoogleAds.h"
#include "Classes/services/NullAds.h"

namespace dravlon {

AdsBuilder::AdsBuilder(Type type) : type_(type) {}

AdsBuilder& AdsBuilder::setBannerAdId(const std::string& adId) {
    bannerAdId_ = adId;
    return *this;
}

AdsBuilder& AdsBuilder::setNativeExpressAdId(const std::string& adId) {
    nativeExpressAdId_ = adId;
    return *this;
}

AdsBuilder& AdsBuilder::setNativeAdvancedAdId(const std::string& adId) {
    nativeAdvancedAdId_ = adId;
    return *this;
}

AdsBuilder& AdsBuilder::setInterstitialAdId(const std::string& adIds) {
    // Replaces the earlier list instead of adding to it.
    interstitialAdIds_ = splitAtCommas(adIds);
    return *this;
}

AdsBuilder& AdsBuilder::setRewardedVideoId(const std::string& adIds) {
    rewardedVideoIds_ = splitAtCommas(adIds);
    return *this;
}

// Leaves the builder unchanged, so each call makes a separate service that the caller owns.
std::unique_ptr<AdsInterface> AdsBuilder::build() const {
    switch (type_) {
    case Type::Null:
    case Type::Disabled:
        return std::make_unique<NullAds>();
    case Type::Google:
        return std::make_unique<GoogleAds>(bannerAdId_, nativeExpressAdId_, nativeAdvancedAdId_, interstitialAdIds_,
                                           rewardedVideoIds_);
    }
    // Reached only by a type that no case names; the caller then gets null.
    return nullptr;
}

// Keeps the order and any spaces. "a,,b" gives "a", an empty piece and "b"; "a," gives just "a",
// and empty text gives no pieces.
std::deque<std::string> AdsBuilder::splitAtCommas(const std::string& text) {
    std::deque<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, ',');) {
        pieces.push_back(piece);
    }
    return pieces;
}

} // namespace dravlon
