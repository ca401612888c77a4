#include "platform/plugin/AdsAdmob.h"

#include <cmath>
#include <utility>

#include "platform/stage/Log.h"

namespace stage::plugin {

namespace {

using Type = PluginParam::Type;

constexpr int kFullWidthCode = -1;
constexpr int kSmartHeightCode = -2;
constexpr AdsAdmobSettings::ScreenSize kDesktopWindow{960, 640};

} // namespace

AdsAdmob::AdsAdmob(AdsAdmobSettings settings) : ProtocolAds(kName), settings_(std::move(settings)) {
    defineProcedure("initialize", {Type::String},
                    [this](const PluginParams& p) { applicationId_ = p[0].getStringValue(); });
    defineProcedure("addTestDevice", {Type::String}, [](const PluginParams&) {});
    defineProcedure("configMediationAdColony", {Type::StringMap}, [](const PluginParams&) {});
    defineViewMethods();
    defineFullScreenMethods();
    defineScreenMethods();
}

AdsAdmob::~AdsAdmob() = default;

void AdsAdmob::waitUntilIdle() {
    thread_.waitUntilIdle();
}

const std::string& AdsAdmob::getApplicationId() const {
    return applicationId_;
}

const AdsAdmob::AdView* AdsAdmob::findAdView(const std::string& adId) const {
    const auto found = views_.find(adId);
    return found == views_.end() ? nullptr : &found->second;
}

const std::vector<std::string>& AdsAdmob::getLoadRequests() const {
    return loadRequests_;
}

void AdsAdmob::defineViewMethods() {
    const auto create = [this](const PluginParams& p) {
        createView(p[0].getStringValue(), p[1].getIntValue(), p[2].getIntValue());
    };
    defineProcedure("createBannerAd", {Type::String, Type::Int, Type::Int}, create);
    defineProcedure("createNativeExpressAd", {Type::String, Type::Int, Type::Int}, create);
    defineProcedure("createNativeAdvancedAd",
                    {Type::String, Type::Int, Type::String, Type::Int, Type::Int, Type::StringMap},
                    [this](const PluginParams& p) {
                        createView(p[0].getStringValue(), p[3].getIntValue(), p[4].getIntValue());
                    });
    defineProcedure("destroyAd", {Type::String},
                    [this](const PluginParams& p) { views_.erase(p[0].getStringValue()); });
    defineProcedure("showAd", {Type::String}, [this](const PluginParams& p) {
        if (AdView* view = findView(p[0].getStringValue())) {
            view->visible = true;
        }
    });
    defineProcedure("hideAd", {Type::String}, [this](const PluginParams& p) {
        if (AdView* view = findView(p[0].getStringValue())) {
            view->visible = false;
        }
    });
    defineProcedure("moveAd", {Type::String, Type::Int, Type::Int}, [this](const PluginParams& p) {
        if (AdView* view = findView(p[0].getStringValue())) {
            view->x = p[1].getIntValue();
            view->y = p[2].getIntValue();
        }
    });
}

void AdsAdmob::defineFullScreenMethods() {
    defineProcedure("loadInterstitialAd", {Type::String}, [this](const PluginParams& p) {
        load(FullScreenKind::Interstitial, p[0].getStringValue());
    });
    defineBoolFunction("hasInterstitialAd", {},
                       [this](const PluginParams&) { return isLoaded(FullScreenKind::Interstitial); });
    defineProcedure("showInterstitialAd", {},
                    [this](const PluginParams&) { show(FullScreenKind::Interstitial); });
    defineProcedure("loadRewardedAd", {Type::String}, [this](const PluginParams& p) {
        load(FullScreenKind::Rewarded, p[0].getStringValue());
    });
    defineBoolFunction("hasRewardedAd", {},
                       [this](const PluginParams&) { return isLoaded(FullScreenKind::Rewarded); });
    defineProcedure("showRewardedAd", {}, [this](const PluginParams&) { show(FullScreenKind::Rewarded); });
}

void AdsAdmob::defineScreenMethods() {
    defineIntFunction("getSizeInPixels", {Type::Int},
                      [this](const PluginParams& p) { return sizeInPixels(p[0].getIntValue()); });
    defineIntFunction("getRealScreenWidthInPixels", {},
                      [this](const PluginParams&) { return screenSize().width; });
    defineIntFunction("getRealScreenHeightInPixels", {},
                      [this](const PluginParams&) { return screenSize().height; });
}

void AdsAdmob::createView(const std::string& adId, int width, int height) {
    views_[adId] = AdView{width, height, 0, 0, false};
}

AdsAdmob::AdView* AdsAdmob::findView(const std::string& adId) {
    const auto found = views_.find(adId);
    if (found == views_.end()) {
        stage::Log::write(stage::Log::Error, LogTag, std::string(kName) + ": no ad \"" + adId + "\" was created");
        return nullptr;
    }
    return &found->second;
}

int AdsAdmob::sizeInPixels(int dp) const {
    if (dp == kFullWidthCode) {
        return screenSize().width;
    }
    const int sizeInDp = dp == kSmartHeightCode ? smartBannerHeightInDp() : dp;
    return static_cast<int>(std::lround(static_cast<float>(sizeInDp) * settings_.pixelsPerDp));
}

// The network's smart banner is 32, 50 or 90 dp high by the screen's height.
int AdsAdmob::smartBannerHeightInDp() const {
    const float heightInDp = static_cast<float>(screenSize().height) / settings_.pixelsPerDp;
    if (heightInDp <= 400.0f) {
        return 32;
    }
    return heightInDp <= 720.0f ? 50 : 90;
}

AdsAdmobSettings::ScreenSize AdsAdmob::screenSize() const {
    const AdsAdmobSettings::ScreenSize size =
        settings_.screenSizeInPixels ? settings_.screenSizeInPixels() : AdsAdmobSettings::ScreenSize{};
    return size.width > 0 && size.height > 0 ? size : kDesktopWindow;
}

void AdsAdmob::load(FullScreenKind kind, const std::string& adId) {
    loadRequests_.push_back((kind == FullScreenKind::Interstitial ? "interstitial:" : "rewarded:") + adId);
    thread_.post(settings_.loadDelay, [this, kind, adId] {
        const bool interstitial = kind == FullScreenKind::Interstitial;
        if (settings_.fill == AdsAdmobSettings::Fill::NoFill) {
            reportResult(interstitial ? AdsResultCode::InterstitialLoadFailed : AdsResultCode::RewardedLoadFailed,
                         "no fill for " + adId);
            return;
        }
        {
            const std::lock_guard lock(loadedMutex_);
            (interstitial ? interstitialLoaded_ : rewardedLoaded_) = true;
        }
        reportResult(interstitial ? AdsResultCode::InterstitialLoaded : AdsResultCode::RewardedLoaded, adId);
    });
}

bool AdsAdmob::isLoaded(FullScreenKind kind) {
    const std::lock_guard lock(loadedMutex_);
    return kind == FullScreenKind::Interstitial ? interstitialLoaded_ : rewardedLoaded_;
}

void AdsAdmob::show(FullScreenKind kind) {
    const bool interstitial = kind == FullScreenKind::Interstitial;
    const AdsResultCode failed = interstitial ? AdsResultCode::InterstitialShowFailed : AdsResultCode::RewardedShowFailed;
    bool wasLoaded = false;
    {
        const std::lock_guard lock(loadedMutex_);
        bool& loaded = interstitial ? interstitialLoaded_ : rewardedLoaded_;
        wasLoaded = std::exchange(loaded, false);
    }
    if (!wasLoaded) {
        thread_.post({}, [this, failed] { reportResult(failed, "no ad is loaded"); });
        return;
    }
    if (settings_.fill == AdsAdmobSettings::Fill::Silent) {
        return;
    }
    if (settings_.fill == AdsAdmobSettings::Fill::ShowFailure) {
        thread_.post({}, [this, failed] { reportResult(failed, "the ad failed to show"); });
        return;
    }
    if (settings_.onShow) {
        settings_.onShow(interstitial, settings_.showDuration);
    }
    thread_.post({}, [this, interstitial] {
        reportResult(interstitial ? AdsResultCode::InterstitialShown : AdsResultCode::RewardedShown, "");
    });
    thread_.post(settings_.showDuration, [this, kind] { finishShow(kind); });
}

void AdsAdmob::finishShow(FullScreenKind kind) {
    if (kind == FullScreenKind::Interstitial) {
        reportResult(AdsResultCode::InterstitialClosed, "");
        return;
    }
    if (settings_.rewardEarned) {
        reportResult(AdsResultCode::RewardedEarned, "");
    }
    reportResult(AdsResultCode::RewardedClosed, "");
}

} // namespace stage::plugin
