/*
 * Drives AdMob through a generic plugin that is called by method name. Each request is packed into
 * plugin parameters and sent through call, callInt or callBool, which do nothing or return a zero
 * value once the plugin is gone. Sizes are recorded by ad id on creation, so an ad can later be
 * placed at a named screen position. On top of the functions that take an id, the banner and
 * native express groups each remember the last ad shown, so later moves and hides need no id.
 */
#include "plugins/AdmobProtocolAds.h"

#include <utility>

namespace quillfen::plugin::ads {

namespace {

using stage::plugin::PluginParam;
using stage::plugin::PluginParams;

PluginParam text(const std::string& value) {
    return PluginParam(value);
}

PluginParam integer(int value) {
    return PluginParam(value);
}

} // namespace

AdmobProtocolAds::AdSize::AdSize(std::string description, int width, int height)
    : description_(std::move(description)), width_(width), height_(height) {}

const std::string& AdmobProtocolAds::AdSize::getDescription() const {
    return description_;
}

AdmobProtocolAds::AdSize::operator std::string() const {
    return description_;
}

int AdmobProtocolAds::AdSize::getWidth() const {
    return width_;
}

int AdmobProtocolAds::AdSize::getHeight() const {
    return height_;
}

// Positive widths and heights are in dp, the unit getSizeInPixels converts from. The description
// is a digit in a string, not a readable name.
const AdmobProtocolAds::AdSize AdmobProtocolAds::Banner("0", 320, 50);
const AdmobProtocolAds::AdSize AdmobProtocolAds::LargeBanner("1", 320, 100);
const AdmobProtocolAds::AdSize AdmobProtocolAds::MediumRectangle("2", 320, 250);
const AdmobProtocolAds::AdSize AdmobProtocolAds::FullBanner("3", 468, 60);
const AdmobProtocolAds::AdSize AdmobProtocolAds::Leaderboard("4", 728, 90);
const AdmobProtocolAds::AdSize AdmobProtocolAds::Skyscraper("5", 120, 600);
const AdmobProtocolAds::AdSize AdmobProtocolAds::SmartBanner("6", -1, -2);

// Only a weak reference is kept: the caller must hold the plugin for as long as ads are wanted.
AdmobProtocolAds::AdmobProtocolAds(std::shared_ptr<stage::plugin::ProtocolAds> plugin) : plugin_(std::move(plugin)) {
    adSizes_.max_load_factor(1.0f);
}

bool AdmobProtocolAds::isPluginLoaded() const {
    return !plugin_.expired();
}

void AdmobProtocolAds::setCallback(stage::plugin::ProtocolAds::AdsCallback callback) {
    // The lock keeps the plugin alive during the call. The callback is not stored here, so setting
    // it after the plugin is gone has no effect.
    if (const auto plugin = plugin_.lock()) {
        plugin->setCallback(std::move(callback));
    }
}

void AdmobProtocolAds::initialize(const std::string& applicationId) {
    call("initialize", {text(applicationId)});
}

void AdmobProtocolAds::addTestDevice(const std::string& deviceHash) {
    call("addTestDevice", {text(deviceHash)});
}

void AdmobProtocolAds::configMediationAdColony(const Detail& settings) {
    // The whole settings map travels as one parameter, not one per entry.
    call("configMediationAdColony", {PluginParam(settings)});
}

void AdmobProtocolAds::createBannerAd(const std::string& adId, int width, int height) {
    // Creating an ad through these methods is what makes its size known to getAdSize, and so to
    // the AdsPos form of moveAd.
    recordSize(adId, width, height);
    call("createBannerAd", {text(adId), integer(width), integer(height)});
}

void AdmobProtocolAds::createNativeExpressAd(const std::string& adId, int width, int height) {
    recordSize(adId, width, height);
    call("createNativeExpressAd", {text(adId), integer(width), integer(height)});
}

void AdmobProtocolAds::createNativeAdvancedAd(const std::string& adId, admob::NativeAdAdvancedType type,
                                              const std::string& layout, int width, int height,
                                              const Detail& detail) {
    recordSize(adId, width, height);
    // The plugin reads parameters by place, so this order is part of the contract: id, type as a
    // number, layout, width, height, detail.
    call("createNativeAdvancedAd", {text(adId), integer(static_cast<int>(type)), text(layout), integer(width),
                                    integer(height), PluginParam(detail)});
}

void AdmobProtocolAds::destroyAd(const std::string& adId) {
    call("destroyAd", {text(adId)});
    // The size is forgotten along with the ad; from then on getAdSize returns an empty Size for
    // this id.
    adSizes_.erase(adId);
}

void AdmobProtocolAds::showAd(const std::string& adId) {
    call("showAd", {text(adId)});
}

void AdmobProtocolAds::hideAd(const std::string& adId) {
    call("hideAd", {text(adId)});
}

// Takes the ad's top left corner in pixels, the unit computeAdViewPosition returns, while ad sizes
// are given in dp.
void AdmobProtocolAds::moveAd(const std::string& adId, int x, int y) {
    call("moveAd", {text(adId), integer(x), integer(y)});
}

// The offset is worked out once from the current screen size, so after the screen turns the ad has
// to be moved again. An id with no recorded size is placed as if it were 0 by 0.
void AdmobProtocolAds::moveAd(const std::string& adId, AdsPos position) {
    const Size size = getAdSize(adId);
    const Position topLeft = computeAdViewPosition(position, size.width, size.height);
    moveAd(adId, topLeft.x, topLeft.y);
}

int AdmobProtocolAds::getSizeInPixels(int dp) {
    return callInt("getSizeInPixels", {integer(dp)});
}

AdmobProtocolAds::Size AdmobProtocolAds::getAdSize(const std::string& adId) const {
    const auto found = adSizes_.find(adId);
    // An unknown id gives an empty Size, not an error.
    return found == adSizes_.end() ? Size{} : found->second;
}

AdmobProtocolAds::Size AdmobProtocolAds::getAdSizeInPixels(const std::string& adId) {
    const Size size = getAdSize(adId);
    return Size{getSizeInPixels(size.width), getSizeInPixels(size.height)};
}

// Takes the size in dp and returns pixels. On a screen of 1080 by 1920 with 3 pixels per dp, a 320
// by 50 banner is 960 by 150, which leaves 120 by 1770 free; Bottom then gives (60, 1770) and
// TopRight (120, 0).
AdmobProtocolAds::Position AdmobProtocolAds::computeAdViewPosition(AdsPos position, int width, int height) {
    const int freeWidth = callInt("getRealScreenWidthInPixels") - getSizeInPixels(width);
    const int freeHeight = callInt("getRealScreenHeightInPixels") - getSizeInPixels(height);
    switch (position) {
    case AdsPos::Center: return {freeWidth / 2, freeHeight / 2};
    case AdsPos::Top: return {freeWidth / 2, 0};
    case AdsPos::TopLeft: return {0, 0};
    case AdsPos::TopRight: return {freeWidth, 0};
    case AdsPos::Bottom: return {freeWidth / 2, freeHeight};
    case AdsPos::BottomLeft: return {0, freeHeight};
    case AdsPos::BottomRight: return {freeWidth, freeHeight};
    }
    // Reached only by a value outside the cases above; it falls back to the top left corner.
    return {0, 0};
}

void AdmobProtocolAds::showBannerAd(const std::string& adId, int width, int height) {
    // Remembered for moveBannerAd, hideBannerAd and the pixel getters. Showing another id replaces
    // these values; the earlier ad can then be reached only through the methods that take an id.
    bannerSize_ = Size{width, height};
    bannerId_ = adId;
    createBannerAd(adId, width, height);
    showAd(adId);
}

void AdmobProtocolAds::showBannerAd(const std::string& adId, const AdSize& size, AdsPos position) {
    showBannerAd(adId, size.getWidth(), size.getHeight());
    // The move needs the size recorded by createBannerAd, so it has to come after the call above.
    moveAd(bannerId_, position);
}

void AdmobProtocolAds::moveBannerAd(AdsPos position) {
    moveAd(bannerId_, position);
}

void AdmobProtocolAds::moveBannerAd(int x, int y) {
    moveAd(bannerId_, x, y);
}

void AdmobProtocolAds::hideBannerAd() {
    hideAd(bannerId_);
}

int AdmobProtocolAds::getBannerWidthInPixels() {
    // Converts the size last passed to showBannerAd, not one reported by the plugin.
    return getSizeInPixels(bannerSize_.width);
}

int AdmobProtocolAds::getBannerHeightInPixels() {
    return getSizeInPixels(bannerSize_.height);
}

void AdmobProtocolAds::showNativeExpressAd(const std::string& adId, int width, int height) {
    // Kept apart from the banner's id and size, so one ad of each kind can be handled side by
    // side.
    nativeExpressId_ = adId;
    nativeExpressSize_ = Size{width, height};
    createNativeExpressAd(adId, width, height);
    showAd(adId);
}

void AdmobProtocolAds::showNativeExpressAd(const std::string& adId, int width, int height, AdsPos position) {
    showNativeExpressAd(adId, width, height);
    moveAd(nativeExpressId_, position);
}

void AdmobProtocolAds::showNativeExpressAd(const std::string& adId, int width, int height, int x, int y) {
    showNativeExpressAd(adId, width, height);
    moveAd(nativeExpressId_, x, y);
}

void AdmobProtocolAds::moveNativeExpressAd(AdsPos position) {
    moveAd(nativeExpressId_, position);
}

void AdmobProtocolAds::moveNativeExpressAd(int x, int y) {
    moveAd(nativeExpressId_, x, y);
}

void AdmobProtocolAds::hideNativeExpressAd() {
    hideAd(nativeExpressId_);
}

// Takes no id and keeps no state here: which ad was loaded is known to the plugin alone. The
// rewarded ad methods work the same way.
void AdmobProtocolAds::showInterstitialAd() {
    call("showInterstitialAd");
}

void AdmobProtocolAds::loadInterstitialAd(const std::string& adId) {
    call("loadInterstitialAd", {text(adId)});
}

bool AdmobProtocolAds::hasInterstitialAd() {
    return callBool("hasInterstitialAd");
}

void AdmobProtocolAds::showRewardedAd() {
    call("showRewardedAd");
}

void AdmobProtocolAds::loadRewardedAd(const std::string& adId) {
    call("loadRewardedAd", {text(adId)});
}

bool AdmobProtocolAds::hasRewardedAd() {
    return callBool("hasRewardedAd");
}

// The method name is looked up at run time, so a misspelled one is not caught by the compiler.
// With the plugin gone, the request is dropped silently.
void AdmobProtocolAds::call(const std::string& method, const PluginParams& params) {
    if (const auto plugin = plugin_.lock()) {
        plugin->callFuncWithParam(method, params);
    }
}

int AdmobProtocolAds::callInt(const std::string& method, const PluginParams& params) {
    const auto plugin = plugin_.lock();
    // A result of 0 can also mean that the plugin is gone; use isPluginLoaded to tell the two
    // apart.
    return plugin ? plugin->callIntFuncWithParam(method, params) : 0;
}

bool AdmobProtocolAds::callBool(const std::string& method, const PluginParams& params) {
    const auto plugin = plugin_.lock();
    // With the plugin gone, the answer is false, so callers see it as no ad being ready.
    return plugin ? plugin->callBoolFuncWithParam(method, params) : false;
}

void AdmobProtocolAds::recordSize(const std::string& adId, int width, int height) {
    adSizes_.try_emplace(adId, Size{width, height});
}

} // namespace quillfen::plugin::ads
