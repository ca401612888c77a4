#pragma once

#include <functional>

namespace dravlon {

// What the ads service needs of the engine: a way back to the engine thread
// for the plug-in's results, a one-shot timer, and the unit conversions.
struct AdsPlatform {
    // Safe from any thread; the function runs later on the engine thread.
    std::function<void(std::function<void()>)> runOnEngineThread;
    // On the engine thread: runs the function once, after the given seconds.
    std::function<void(float seconds, std::function<void()>)> runAfter;
    std::function<float(float)> pixelToPoint;
    std::function<float(float)> pointToPixel;
    std::function<float(float)> pointToDp;
    float showTimeoutSeconds = 0.0f;

    // The running engine's, with the build's show timeout.
    static AdsPlatform engine();
};

} // namespace dravlon
