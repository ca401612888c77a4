#include "Classes/services/AdsPlatform.h"

#include <memory>
#include <utility>

#include "Classes/services/ServiceSettings.h"
#include "platform/plugin/ProtocolPlatform.h"
#include "platform/stage/Director.h"
#include "platform/stage/Scheduler.h"
#include "platform/stage/View.h"

namespace dravlon {

namespace {

// Pixels of the platform's frame per point of the engine's window.
float framePixelsPerPoint() {
    stage::Director* director = stage::Director::getInstance();
    const float windowWidth = director->getWinSize().width;
    if (director->getView() == nullptr || windowWidth <= 0.0f) {
        return 1.0f;
    }
    return director->getView()->getFrameSize().width / windowWidth;
}

// The platform's density, as the app's dp conversions take it.
float pixelsPerDp() {
    return stage::plugin::ProtocolPlatform().getDipScale();
}

} // namespace

AdsPlatform AdsPlatform::engine() {
    stage::Scheduler* scheduler = stage::Director::getInstance()->getScheduler();
    AdsPlatform platform;
    platform.runOnEngineThread = [scheduler](std::function<void()> function) {
        scheduler->runOnEngineThread(std::move(function));
    };
    // Each one-shot timer is its own target, held by the timer until it has run or was dropped: no
    // other timer (of this service or a later one) can take its address while it waits.
    platform.runAfter = [scheduler](float seconds, std::function<void()> function) {
        auto target = std::make_shared<char>();
        const void* identity = target.get();
        scheduler->schedule([function = std::move(function), target = std::move(target)](float) { function(); },
                            identity, 0.0f, 0, seconds, false, "ads_show_timeout");
    };
    platform.pixelToPoint = [](float x) { return x / framePixelsPerPoint(); };
    platform.pointToPixel = [](float x) { return x * framePixelsPerPoint(); };
    platform.pointToDp = [](float x) { return x * framePixelsPerPoint() / pixelsPerDp(); };
    platform.showTimeoutSeconds = ServiceSettings::adShowTimeoutSeconds;
    return platform;
}

} // namespace dravlon
