#pragma once

#include <chrono>
#include <functional>

namespace stage::plugin {

// How the desktop ad-network plug-in behaves: how its ads load and show, and
// the window whose pixels its sizes are measured in.
struct AdsAdmobSettings {
    enum class Fill {
        Filled,      // every load succeeds and every show closes normally
        NoFill,      // every load reports that no ad is available
        ShowFailure, // loads succeed, every show fails at once (and never closes)
        Silent,      // loads succeed, every show reports nothing at all
    };

    struct ScreenSize {
        int width = 0;
        int height = 0;
    };

    Fill fill = Fill::Filled;
    bool rewardEarned = true;
    std::chrono::milliseconds loadDelay{500};
    std::chrono::milliseconds showDuration{3000};
    float pixelsPerDp = 2.0f;
    // Told, on the caller's thread, when an interstitial or a rewarded video starts to show and
    // for how long (the desktop draws a placeholder meanwhile).
    std::function<void(bool interstitial, std::chrono::milliseconds duration)> onShow;
    // The real window in pixels; unset (or an empty size) gives the desktop window of 960 x 640.
    std::function<ScreenSize()> screenSizeInPixels;
};

} // namespace stage::plugin
