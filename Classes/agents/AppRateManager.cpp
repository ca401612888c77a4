#include "Classes/agents/AppRateManager.h"

#include "Classes/agents/AgentSettings.h"
#include "Classes/agents/PlatformAgent.h"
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
    unsigned launches = kx::get<stored::LaunchesSinceUpdate>();
    const std::string lastVersion = kx::get<stored::LastVersionCode>();
    const std::string currentVersion = PlatformAgent::getInstance().getVersionCode();
    if (lastVersion != currentVersion) {
        kx::set<stored::AppRateChoiceData>(AppRate::NotAsked);
        kx::set<stored::AppRateReferenceTime>(clock_());
        launches = 0;
    }
    kx::set<stored::LastVersionCode>(currentVersion);
    kx::set<stored::LaunchesSinceUpdate>(launches + 1);
    initialized_ = true;
}

bool AppRateManager::canShow() const {
    if (!initialized_) {
        KX_ASSERTION_LINE(SourcePath, "canShow");
    }
    const AppRate choice = kx::get<stored::AppRateChoiceData>();
    if (choice == AppRate::Rated || choice == AppRate::Declined) {
        return false;
    }
    if (kx::get<stored::LaunchesSinceUpdate>() <= LaunchesBeforeAsking) {
        return false;
    }
    const long long elapsed = clock_() - kx::get<stored::AppRateReferenceTime>();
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
    kx::set<stored::AppRateChoiceData>(rate);
    if (rate == AppRate::Rated) {
        openUrl();
    } else if (rate == AppRate::RemindLater) {
        kx::set<stored::AppRateReferenceTime>(clock_());
    }
}

void AppRateManager::openUrl() {
    if (stage::Application* application = stage::Application::getInstance()) {
        application->openURL(AgentSettings::rateStoreUrl);
    }
}

} // namespace dravlon
