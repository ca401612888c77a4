#pragma once

#include <functional>
#include <mutex>
#include <string>

#include "platform/plugin/PluginProtocol.h"

namespace stage::plugin {

// Base of the ad-network plug-ins. Ad events arrive through the result
// callback, on the plug-in's own thread.
class ProtocolAds : public PluginProtocol {
public:
    // Screen placements of an ad.
    enum class AdsPos : int {
        Center = 0,
        Top = 1,
        TopLeft = 2,
        TopRight = 3,
        Bottom = 4,
        BottomLeft = 5,
        BottomRight = 6,
    };

    // Ad events reported through the result callback.
    enum class AdsResultCode : int {
        InterstitialLoaded = 60,
        InterstitialLoadFailed = 61,
        InterstitialShown = 62,
        InterstitialClosed = 63,
        InterstitialShowFailed = 64,
        RewardedLoaded = 70,
        RewardedLoadFailed = 71,
        RewardedShown = 72,
        RewardedShowFailed = 73,
        RewardedClosed = 74,
        RewardedEarned = 75,
    };

    using AdsCallback = std::function<void(int code, const std::string& message)>;

    // May be called from any thread; an empty callback stops the reports.
    void setCallback(AdsCallback callback);

protected:
    explicit ProtocolAds(std::string pluginName);

    // Called by the plug-in from its own thread.
    void reportResult(AdsResultCode code, const std::string& message);

private:
    std::mutex callbackMutex_;
    AdsCallback callback_;
};

} // namespace stage::plugin
