/*
 * Shows ads through the plug-in and makes sure that waiting callers get an answer. A show request
 * either calls back at once, when nothing is ready, or queues its callback and starts a timer. The
 * plug-in's result is posted to the engine thread, where it empties the queue and loads the next
 * ad; if it stays away, the timer does the same. The show counters tell a current timer from an
 * outdated one, and alive_ stops posted work from reaching a destroyed service.
 */
#include "Classes/services/GoogleAds.h"

#include <utility>

#include "Classes/services/ServiceSettings.h"
#include "plugins/QuillfenPluginManager.h"

namespace dravlon {

namespace {

using quillfen::plugin::AdsPluginType;
using quillfen::plugin::QuillfenPluginManager;
using Code = stage::plugin::ProtocolAds::AdsResultCode;
using AdsPos = quillfen::plugin::ads::AdmobProtocolAds::AdsPos;

// Both codes are used twice, as the banner's dimensions at creation and as arguments of
// getSizeInPixels, so getBannerAdSize measures the banner that the constructor created.
constexpr int kFullWidthCode = -1;
constexpr int kAutomaticHeightCode = -2;

// Answers every waiting callback with the same arguments, in the order of the requests.
template <typename Callback, typename... Args>
void runAll(std::deque<Callback>& queue, Args... args) {
    // Taken out first: a callback that asks for the next ad must not be answered with this result.
    std::deque<Callback> waiting = std::exchange(queue, {});
    for (Callback& callback : waiting) {
        // A caller may have passed no callback, and calling an empty std::function throws
        // std::bad_function_call.
        if (callback) {
            callback(args...);
        }
    }
}

} // namespace

// The plug-in is initialized before the first loads. These already rotate the id queues, so after
// construction the first id of each kind is at the back.
GoogleAds::GoogleAds(std::string bannerAdId, std::string nativeExpressAdId, std::string nativeAdvancedAdId,
                     const std::deque<std::string>& interstitialAdIds, const std::deque<std::string>& rewardedVideoIds,
                     AdsPlatform platform)
    : bannerAdId_(std::move(bannerAdId)),
      nativeExpressAdId_(std::move(nativeExpressAdId)),
      nativeAdvancedAdId_(std::move(nativeAdvancedAdId)),
      interstitialAdIds_(interstitialAdIds),
      rewardedVideoIds_(rewardedVideoIds),
      plugin_(QuillfenPluginManager::getInstance()->loadAdsPlugin(AdsPluginType::Admob)),
      platform_(std::move(platform)),
      alive_(std::make_shared<GoogleAds*>(this)) {
    plugin_.initialize(ServiceSettings::adNetworkApplicationId);
    loadInterstitialAd();
    loadRewardedVideo();
    listenToPluginResults();
    // The banner is created and placed once; showBannerAd and hideBannerAd then address it by its
    // id.
    plugin_.createBannerAd(bannerAdId_, kFullWidthCode, kAutomaticHeightCode);
    plugin_.moveAd(bannerAdId_, AdsPos::Top);
}

// The plug-in's result callback is left in place: a service built before this
// one was destroyed may already have set its own, and this one's reports die
// with alive_.
GoogleAds::~GoogleAds() {
    QuillfenPluginManager::getInstance()->unloadAdsPlugin(AdsPluginType::Admob);
}

void GoogleAds::showBannerAd() {
    plugin_.showAd(bannerAdId_);
}

void GoogleAds::hideBannerAd() {
    plugin_.hideAd(bannerAdId_);
}

// The plug-in takes the size in dp but the position in pixels, both cut to whole numbers. With 2
// frame pixels per point and a density of 3, a width of 320 points is 640 pixels and is passed as
// 213 dp, while an x of 10 points is passed as 20 pixels.
void GoogleAds::showNativeExpressAd(float width, float height, float x, float y) {
    plugin_.showNativeExpressAd(nativeExpressAdId_, static_cast<int>(platform_.pointToDp(width)),
                                static_cast<int>(platform_.pointToDp(height)),
                                static_cast<int>(platform_.pointToPixel(x)), static_cast<int>(platform_.pointToPixel(y)));
}

void GoogleAds::hideNativeExpressAd() {
    plugin_.hideNativeExpressAd();
}

// Each call creates the ad again with the given layout and detail, then shows it and moves it into
// place by its id.
void GoogleAds::showNativeAdvancedAd(NativeAdAdvancedType type, const std::string& layout, float width, float height,
                                     float x, float y, const std::map<std::string, std::string>& detail) {
    plugin_.createNativeAdvancedAd(nativeAdvancedAdId_, type, layout, static_cast<int>(platform_.pointToDp(width)),
                                   static_cast<int>(platform_.pointToDp(height)), detail);
    plugin_.showAd(nativeAdvancedAdId_);
    plugin_.moveAd(nativeAdvancedAdId_, static_cast<int>(platform_.pointToPixel(x)),
                   static_cast<int>(platform_.pointToPixel(y)));
}

void GoogleAds::hideNativeAdvancedAd() {
    plugin_.hideAd(nativeAdvancedAdId_);
}

void GoogleAds::showInterstitialAd(InterstitialCallback callback) {
    if (!hasInterstitialAd()) {
        if (callback) {
            callback();
        }
        // Asks for an ad again, so that a later request may find one even if the previous load
        // brought nothing.
        loadInterstitialAd();
        return;
    }
    // Queued before the show starts, so that the result finds the callback however soon it comes.
    interstitialCallbacks_.push_back(std::move(callback));
    plugin_.showInterstitialAd();
    startShowTimeout(interstitialShow_, true);
}

bool GoogleAds::hasInterstitialAd() {
    return plugin_.hasInterstitialAd();
}

void GoogleAds::showRewardedVideo(RewardedVideoCallback callback) {
    if (!hasRewardedVideo()) {
        if (callback) {
            callback(false);
        }
        loadRewardedVideo();
        return;
    }
    rewardedVideoCallbacks_.push_back(std::move(callback));
    plugin_.showRewardedAd();
    startShowTimeout(rewardedVideoShow_, false);
}

bool GoogleAds::hasRewardedVideo() {
    return plugin_.hasRewardedAd();
}

stage::Size GoogleAds::getBannerAdSize() {
    return stage::Size(platform_.pixelToPoint(static_cast<float>(plugin_.getSizeInPixels(kFullWidthCode))),
                       platform_.pixelToPoint(static_cast<float>(plugin_.getSizeInPixels(kAutomaticHeightCode))));
}

// Moves the front id to the back and loads it: with ids a, b, c the first call loads a and leaves
// b, c, a, and the next loads b. A single id is loaded again each time.
void GoogleAds::loadInterstitialAd() {
    if (interstitialAdIds_.empty()) {
        return;
    }
    // Copied to the back before the pop, because pop_front destroys the string that front() refers
    // to.
    interstitialAdIds_.push_back(interstitialAdIds_.front());
    interstitialAdIds_.pop_front();
    plugin_.loadInterstitialAd(interstitialAdIds_.back());
}

void GoogleAds::loadRewardedVideo() {
    if (rewardedVideoIds_.empty()) {
        return;
    }
    rewardedVideoIds_.push_back(rewardedVideoIds_.front());
    rewardedVideoIds_.pop_front();
    plugin_.loadRewardedAd(rewardedVideoIds_.back());
}

void GoogleAds::flushInterstitialAdCallbacks() {
    runAll(interstitialCallbacks_);
}

void GoogleAds::flushRewardedVideoCallbacks(bool rewarded) {
    runAll(rewardedVideoCallbacks_, rewarded);
}

// The plug-in reports on its own thread; everything else happens on the engine thread.
void GoogleAds::listenToPluginResults() {
    // Captures a copy of the posting function and a weak pointer instead of this, since the
    // plug-in may call back after the service is gone.
    plugin_.setCallback([runOnEngineThread = platform_.runOnEngineThread,
                         alive = std::weak_ptr<GoogleAds*>(alive_)](int code, const std::string&) {
        runOnEngineThread([alive, code] {
            // Locked when the posted function runs, not when it is posted, as the service may be
            // destroyed in between.
            if (const std::shared_ptr<GoogleAds*> self = alive.lock()) {
                (*self)->onPluginResult(code);
            }
        });
    });
}

void GoogleAds::onPluginResult(int code) {
    switch (static_cast<Code>(code)) {
    case Code::InterstitialClosed:
    case Code::InterstitialShowFailed: // loaded, then could not be shown: as good as closed
        // Raised before the callbacks run, since one of them may start another show. Show 1 closes
        // and the counter becomes 2; a show from the callback becomes 3 and its timer holds 3.
        // Raised afterwards, the counter would pass the new show's number and its timer would be
        // ignored.
        ++interstitialShow_;
        flushInterstitialAdCallbacks();
        loadInterstitialAd();
        break;
    case Code::RewardedClosed:
    case Code::RewardedShowFailed:
        ++rewardedVideoShow_;
        flushRewardedVideoCallbacks(false);
        loadRewardedVideo();
        break;
    // Answers the callers with true but loads nothing. A RewardedClosed that follows finds the
    // queue empty, so its false reaches nobody, and it loads the next video.
    case Code::RewardedEarned:
        ++rewardedVideoShow_;
        flushRewardedVideoCallbacks(true);
        break;
    default:
        break;
    }
}

// For a show that reports nothing at all. A reward that arrives after the timeout finds no caller
// waiting and is not paid: the caller was told "not rewarded" already.
void GoogleAds::startShowTimeout(unsigned& showNumber, bool interstitial) {
    // The reference is to the counter of one kind, so raising it also outdates that kind's earlier
    // timers. If show 2 starts while show 1 still waits, only the timer holding 2 acts, and it
    // answers both callbacks.
    const unsigned thisShow = ++showNumber;
    platform_.runAfter(platform_.showTimeoutSeconds,
                       [alive = std::weak_ptr<GoogleAds*>(alive_), thisShow, interstitial] {
                           if (const std::shared_ptr<GoogleAds*> self = alive.lock()) {
                               (*self)->onShowTimeout(thisShow, interstitial);
                           }
                       });
}

// Acts only if no later show or result has changed the counter and somebody still waits; the flush
// then stands in for the missing result.
void GoogleAds::onShowTimeout(unsigned showNumber, bool interstitial) {
    if (interstitial && showNumber == interstitialShow_ && !interstitialCallbacks_.empty()) {
        flushInterstitialAdCallbacks();
        loadInterstitialAd();
    } else if (!interstitial && showNumber == rewardedVideoShow_ && !rewardedVideoCallbacks_.empty()) {
        flushRewardedVideoCallbacks(false);
        loadRewardedVideo();
    }
}

} // namespace dravlon
