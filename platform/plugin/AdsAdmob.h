#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/plugin/AdsAdmobSettings.h"
#include "platform/plugin/DelayedTaskThread.h"
#include "platform/plugin/ProtocolAds.h"

namespace stage::plugin {

// The desktop stand-in for the ad network: banners and native ads are kept as
// records, interstitials and rewarded videos load after a delay and "show" by
// reporting their events from the plug-in's own thread.
class AdsAdmob : public ProtocolAds {
public:
    static constexpr const char* kName = "AdsAdmob";

    struct AdView {
        int width = 0;
        int height = 0;
        int x = 0;
        int y = 0;
        bool visible = false;
    };

    explicit AdsAdmob(AdsAdmobSettings settings = {});
    ~AdsAdmob() override;

    // Blocks until every pending load and show has reported.
    void waitUntilIdle();

    const std::string& getApplicationId() const;
    // The created banner or native ad of that id, or nothing.
    const AdView* findAdView(const std::string& adId) const;
    // Every interstitial and rewarded-video load asked for, in order ("interstitial:" or "rewarded:" and the id).
    const std::vector<std::string>& getLoadRequests() const;

private:
    enum class FullScreenKind { Interstitial, Rewarded };

    void defineViewMethods();
    void defineFullScreenMethods();
    void defineScreenMethods();

    void createView(const std::string& adId, int width, int height);
    AdView* findView(const std::string& adId);
    int sizeInPixels(int dp) const;
    int smartBannerHeightInDp() const;
    AdsAdmobSettings::ScreenSize screenSize() const;

    void load(FullScreenKind kind, const std::string& adId);
    bool isLoaded(FullScreenKind kind);
    void show(FullScreenKind kind);
    void finishShow(FullScreenKind kind);

    AdsAdmobSettings settings_;
    std::string applicationId_;
    std::map<std::string, AdView> views_;
    std::vector<std::string> loadRequests_;
    std::mutex loadedMutex_;
    bool interstitialLoaded_ = false;
    bool rewardedLoaded_ = false;
    DelayedTaskThread thread_; // last: stops before the state it reports on goes
};

} // namespace stage::plugin
