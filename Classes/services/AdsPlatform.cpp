#include "Classes/services/AdsPlatform.h"

#include <memory>
#include <string>
#include <utility>

#include "Classes/services/ServiceSettings.h"
#include "platform/plugin/AdsAdmobSettings.h"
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

// The desktop host sizes dp as its ad plug-in does.
float pixelsPerDp() {
    return stage::plugin::AdsAdmobSettings{}.pixelsPerDp;
}

} // namespace

AdsPlatform AdsPlatform::engine() {
    stage::Scheduler* scheduler = stage::Director::getInstance()->getScheduler();
    AdsPlatform platform;
    platform.runOnEngineThread = [scheduler](std::function<void()> function) {
        scheduler->runOnEngineThread(std::move(function));
    };
    // One-shot timers, each under a key of its own; the counter is their target.
    platform.runAfter = [scheduler, timers = std::make_shared<unsigned>(0)](float seconds,
                                                                           std::function<void()> function) {
        scheduler->schedule([function = std::move(function)](float) { function(); }, timers.get(), 0.0f, 0, seconds,
                            false, "ads_show_timeout_" + std::to_string(++*timers));
    };
    platform.pixelToPoint = [](float x) { return x / framePixelsPerPoint(); };
    platform.pointToPixel = [](float x) { return x * framePixelsPerPoint(); };
    platform.pointToDp = [](float x) { return x * framePixelsPerPoint() / pixelsPerDp(); };
    platform.showTimeoutSeconds = ServiceSettings::adShowTimeoutSeconds;
    return platform;
}

} // namespace dravlon
