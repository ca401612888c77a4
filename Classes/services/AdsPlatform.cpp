// WIP placeholder until the engine core lands: replaced before landing.
#include "Classes/services/AdsPlatform.h"
#include "Classes/services/ServiceSettings.h"

namespace dravlon {

AdsPlatform AdsPlatform::engine() {
    AdsPlatform platform;
    platform.runOnEngineThread = [](std::function<void()>) {};
    platform.runAfter = [](float, std::function<void()>) {};
    platform.pixelToPoint = [](float x) { return x / 2.0f; };
    platform.pointToPixel = [](float x) { return x * 2.0f; };
    platform.pointToDp = [](float x) { return x; };
    platform.showTimeoutSeconds = ServiceSettings::adShowTimeoutSeconds;
    return platform;
}

} // namespace dravlon
