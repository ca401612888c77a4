/*
 * Brings the app from a bare process to its first open scene by running a fixed sequence of small
 * steps. The steps share no fields: they pass results on through process-wide singletons, the
 * stored data and the service locator, so their order is the contract between them. Each step is
 * virtual, so a subclass can replace one and keep the sequence.
 */
#include "Classes/StartUpSteps.h"

#include <string>

#include "Classes/AppSettings.h"
#include "Classes/agents/AppRateManager.h"
#include "Classes/agents/GameServices.h"
#include "Classes/agents/NotificationAgent.h"
#include "Classes/common/LanguageSwitcher.h"
#include "Classes/components/Preferences.h"
#include "Classes/components/StoredData.h"
#include "Classes/components/audio/AudioFactory.h"
#include "Classes/components/web/Config.h"
#include "Classes/components/web/WebService.h"
#include "Classes/iap/IAPManager.h"
#include "Classes/interfaces/game-scene/nodes/TutorialManager.h"
#include "Classes/interfaces/home-scene/LaunchScene.h"
#include "Classes/interfaces/home-scene/layer/PromptDialogs.h"
#include "Classes/services/AdsBuilder.h"
#include "Classes/services/AnalyticsFactory.h"
#include "Classes/services/ServiceLocator.h"
#include "Classes/services/ServiceSettings.h"
#include "libraries/kx-library/KXDataInfo.h"
#include "libraries/kx-library/core/KXJniUtils.h"
#include "platform/stage/Director.h"
#include "platform/stage/FileUtils.h"
#include "platform/stage/View.h"
#include "platform/stage/gl/SpriteFrameCache.h"

namespace dravlon {

namespace {

constexpr int AnalyticsBackEndType = 0;
constexpr float FrameInterval = 1.0f / 60.0f;

} // namespace

// Some dependencies are visible below: `setDesignResolution` uses the view that `createView` sets,
// `loadSpriteSheets` finds its files through the folders of `addSearchPaths`, and the dialog
// openers need the rating manager from `initializeAgents`. The result is the constant true; a step
// has no way to report failure through it.
bool StartUpSteps::run() {
    giveResourceKeys();
    markEngineThread();
    createView();
    initializePreferences();
    countLaunch();
    initializeAgents();
    registerServices();
    setDesignResolution();
    chooseResourcesPackage();
    addSearchPaths();
    initializeManagers();
    loadSpriteSheets();
    sendVerifyRequest();
    openFirstScene();
    return true;
}

void StartUpSteps::giveResourceKeys() {
    stage::FileUtils::getInstance()->setResourceKeys(AppSettings::resourceKey1, AppSettings::resourceKey2,
                                                     AppSettings::resourceKey3);
}

void StartUpSteps::markEngineThread() {
    kx::core::JniUtils::markEngineThread();
}

void StartUpSteps::createView() {
    stage::Director* director = stage::Director::getInstance();
    // A view that the director already has is kept, and only the frame interval is then applied to
    // it.
    if (director->getView() == nullptr) {
        director->setView(stage::View::create("dravlon"));
    }
    // One sixtieth of a second, about 16.7 ms, asks for 60 frames per second.
    director->setAnimationInterval(FrameInterval);
}

void StartUpSteps::initializePreferences() {
    Preferences::getInstance()->initialize();
}

void StartUpSteps::countLaunch() {
    // Both counters go up by one at each start, so a stored 4 becomes 5. The rating manager keeps
    // a separate count, which begins again with a new version.
    kx::getAndSet<data::LaunchCount>([](unsigned& count) { ++count; });
    kx::getAndSet<data::LaunchesSinceLaunchAd>([](unsigned& count) { ++count; });
}

void StartUpSteps::initializeAgents() {
    // Must run once per process: a second `initialize` of the rating manager is reported and
    // ignored.
    AppRateManager::getInstance().initialize();
    GameServices::getInstance().initialize();
}

void StartUpSteps::registerServices() {
    // From here on `ServiceLocator::getAudio` has a service to give, which is what the background
    // and foreground handlers look for.
    ServiceLocator::registerAudio(AudioFactory::create(AudioFactory::CommonAudioType));
    ServiceLocator::registerAds(AdsBuilder(AdsBuilder::Type::Google)
                                    .setInterstitialAdId(ServiceSettings::interstitialAdIds)
                                    .setRewardedVideoId(ServiceSettings::rewardedVideoAdIds)
                                    .build());
    ServiceLocator::registerAnalytics(AnalyticsFactory::create(AnalyticsBackEndType));
}

void StartUpSteps::setDesignResolution() {
    const stage::Size& design = Config::getDesignResolution();
    // The view is used without a null check, so `createView` has to come first.
    stage::Director::getInstance()->getView()->setDesignResolutionSize(design.width, design.height,
                                                                       stage::ResolutionPolicy::FixedHeight);
}

void StartUpSteps::chooseResourcesPackage() {
    // `addSearchPaths` derives its folder from the same configured package. The two must agree, or
    // images from one package would be drawn at the scale of another.
    const ResourcesPackageInfo package = ResourcesPackageInfo::of(Config::getResourcesPackage());
    stage::Director::getInstance()->setContentScaleFactor(package.contentScale);
}

void StartUpSteps::addSearchPaths() {
    stage::FileUtils* files = stage::FileUtils::getInstance();
    for (const char* folder : {"Resources-gen", "Resources-gen/scenes", "Resources-gen/fonts", "Resources-gen/auto",
                               "Resources-gen/spine", "Resources-main", "Resources-main/sound",
                               "Resources-main/particles"}) {
        files->addSearchPath(folder);
    }
    const ResourcesPackageInfo package = ResourcesPackageInfo::of(Config::getResourcesPackage());
    // The package folder follows the eight shared folders, and the resolution order comes from the
    // same package record.
    files->addSearchPath(package.folder);
    files->setSearchResolutionsOrder(package.resolutionOrder);
}

void StartUpSteps::initializeManagers() {
    LanguageSwitcher::getInstance()->initialize();
    IAPManager::getInstance()->initialize();
    TutorialManager::getInstance()->initialize();
    NotificationAgent& notifications = NotificationAgent::getInstance();
    notifications.initialize();
    // Reminders left from an earlier run are removed once the agent is initialized, as on a return
    // to the foreground; `enterBackground` schedules them afresh.
    notifications.clearAll();
    notifications.unscheduleAll();
    // The rating prompt and the daily reward open their dialogs through openers that need the
    // rating manager set up first.
    PromptDialogs::installOpeners();
}

void StartUpSteps::loadSpriteSheets() {
    stage::FileUtils* files = stage::FileUtils::getInstance();
    // Sheets are numbered from 0 without gaps, because the first missing number ends the loop.
    // With `pack-0`, `pack-1` and `pack-3` present, two sheets load and `pack-3` is not reached.
    // An empty path means that the file was not found.
    for (int n = 0;; ++n) {
        const std::string sheet = "pack-" + std::to_string(n) + ".plist";
        if (files->fullPathForFilename(sheet).empty()) {
            break;
        }
        stage::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    }
}

void StartUpSteps::sendVerifyRequest() {
    // No result is read here, so opening the first scene does not depend on one.
    WebService::gI()->verify();
}

void StartUpSteps::openFirstScene() {
    LaunchScene::openScene();
}

} // namespace dravlon
