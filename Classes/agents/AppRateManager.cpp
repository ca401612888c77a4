/*
 * Keeps the rating prompt's state in the save file and decides from it whether the prompt is due.
 * `initialize` has to run first, since it updates the version, start count and reference time that
 * `canShow` reads; `setRate` then writes the answer that later checks see.
 */
#include "Classes/agents/AppRateManager.h"

#include "Classes/agents/AgentSettings.h"
#include "Classes/agents/PlatformAgent.h"
#include "Classes/components/StoredData.h"
#include "libraries/kx-library/KXAssert.h"
#include "platform/stage/Application.h"

namespace dravlon {
namespace {

constexpr const char* SourcePath = "Classes/agents/AppRateManager";

} // namespace

AppRateManager& AppRateManager::getInstance() {
    static AppRateManager manager;
    return manager;
}

void AppRateManager::initialize() {
    if (initialized_) {
        KX_ASSERTION_LINE(SourcePath, "initialize");
        return;
    }
    unsigned launches = kx::get<data::LaunchesSinceUpdate>();
    const std::string lastVersion = kx::get<data::LastVersionCode>();
    const std::string currentVersion = PlatformAgent::getInstance().getVersionCode();
    // Any difference counts, an older version included. The earlier answer is dropped and the
    // waiting time starts now.
    if (lastVersion != currentVersion) {
        kx::set<data::AppRateChoice>(AppRate::NotAsked);
        kx::set<data::AppRateReferenceTime>(clock_());
        launches = 0;
    }
    kx::set<data::LastVersionCode>(currentVersion);
    // Written on every start: a changed version stores 1, a known one with 4 stores 5.
    kx::set<data::LaunchesSinceUpdate>(launches + 1);
    initialized_ = true;
}

bool AppRateManager::canShow() const {
    if (!initialized_) {
        KX_ASSERTION_LINE(SourcePath, "canShow");
    }
    const AppRate choice = kx::get<data::AppRateChoice>();
    if (choice == AppRate::Rated || choice == AppRate::Declined) {
        return false;
    }
    // The current start is already counted, so 1 and 2 stop here and 3 is the first value to pass.
    if (kx::get<data::LaunchesSinceUpdate>() <= LaunchesBeforeAsking) {
        return false;
    }
    // If the clock was turned back, this is negative and the prompt simply waits.
    const long long elapsed = clock_() - kx::get<data::AppRateReferenceTime>();
    switch (choice) {
    case AppRate::NotAsked:
        return elapsed >= SecondsBeforeFirstAsk;
    case AppRate::RemindLater:
        return elapsed >= SecondsAfterRemindLater;
    default:
        return false;
    }
}

void AppRateManager::tryShow() {
    if (canShow() && openDialog_) {
        openDialog_();
    }
}

void AppRateManager::setRate(AppRate rate) {
    if (!initialized_) {
        KX_ASSERTION_LINE(SourcePath, "setRate");
    }
    // Saved before the store page opens, so the answer stands even if no page can be opened.
    kx::set<data::AppRateChoice>(rate);
    if (rate == AppRate::Rated) {
        openUrl();
    } else if (rate == AppRate::RemindLater) {
        // Restarts the wait from this answer; the start count is left as it is.
        kx::set<data::AppRateReferenceTime>(clock_());
    }
}

void AppRateManager::openUrl() {
    if (stage::Application* application = stage::Application::getInstance()) {
        application->openURL(AgentSettings::rateStoreUrl);
    }
}

} // namespace dravlon
