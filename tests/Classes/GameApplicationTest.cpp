/*
 * Tests the game's start-up, its way into the background and back, and the surface it asks for.
 * Launch runs the real start-up steps, each recorded by a subclass, and the tests then look at the
 * state that those steps leave in process-wide objects such as the director, the file utilities
 * and the service locator. Because that state is shared, the fixture gives each test an empty
 * folder and takes down dialogs, services, preferences and sprite frames afterwards. Notifications
 * are observed through the host's Java side, where recorders keep the last message of a tag.
 */
#include "Classes/GameApplication.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Classes/agents/AppRateManager.h"
#include "Classes/agents/NotificationAgent.h"
#include "Classes/common/LanguageSwitcher.h"
#include "Classes/components/Preferences.h"
#include "Classes/components/StoredData.h"
#include "Classes/components/web/Config.h"
#include "Classes/interfaces/home-scene/LaunchScene.h"
#include "Classes/services/ServiceLocator.h"
#include "libraries/kx-library/KXDataInfo.h"
#include "libraries/kx-library/KXDialogManager.h"
#include "platform/stage/Director.h"
#include "platform/stage/FileUtils.h"
#include "platform/stage/Scene.h"
#include "platform/stage/SurfaceAttributes.h"
#include "platform/stage/View.h"
#include "platform/stage/gl/SpriteFrameCache.h"
#include "platform/stage/testkit/StageTestKit.h"
#include "tests/Classes/common/RecordingAudio.h"
#include "tests/host/java/JavaHostForTests.h"

namespace dravlon {
namespace {

// The real steps, each one written down as it runs.
class RecordingSteps : public StartUpSteps {
public:
    explicit RecordingSteps(std::vector<std::string>& calls) : calls_(calls) {}

    // Each override notes its name first and then runs the real step, so a step that fails
    // part-way is still on the list and later steps find the state they rely on.
    void giveResourceKeys() override { record("giveResourceKeys");
        StartUpSteps::giveResourceKeys(); }
    void markEngineThread() override { record("markEngineThread");
        StartUpSteps::markEngineThread(); }
    void createView() override { record("createView");
        StartUpSteps::createView(); }
    void initializePreferences() override { record("initializePreferences");
        StartUpSteps::initializePreferences(); }
    void countLaunch() override { record("countLaunch");
        StartUpSteps::countLaunch(); }
    void initializeAgents() override { record("initializeAgents");
        StartUpSteps::initializeAgents(); }
    void registerServices() override { record("registerServices");
        StartUpSteps::registerServices(); }
    void setDesignResolution() override { record("setDesignResolution");
        StartUpSteps::setDesignResolution(); }
    void chooseResourcesPackage() override {
        record("chooseResourcesPackage");
        StartUpSteps::chooseResourcesPackage();
    }
    void addSearchPaths() override { record("addSearchPaths");
        StartUpSteps::addSearchPaths(); }
    void initializeManagers() override { record("initializeManagers");
        StartUpSteps::initializeManagers(); }
    void loadSpriteSheets() override { record("loadSpriteSheets");
        StartUpSteps::loadSpriteSheets(); }
    void sendVerifyRequest() override { record("sendVerifyRequest");
        StartUpSteps::sendVerifyRequest(); }
    void openFirstScene() override { record("openFirstScene");
        StartUpSteps::openFirstScene(); }

private:
    void record(const char* name) { calls_.push_back(name); }

    // A reference to the fixture's list: launch() destroys the application, and with it this
    // object, before the test reads the calls.
    std::vector<std::string>& calls_;
};

class GameApplicationTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite and sets up a recorder for each notification
    // tag, which lastMessage() later asks.
    static void SetUpTestSuite() {
        host::testing::javaVm();
        for (const char* tag : {"__notification_schedule", "__notification_unschedule", "__notification_clear_all"}) {
            host::testing::recorder("record", tag);
        }
    }

    GameApplicationTest() {
        // The process id in the name keeps test processes that run at the same time out of each
        // other's folders; anything left under the same name is removed first.
        folder = std::filesystem::temp_directory_path() / ("dravlon-app-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "data");
        stage::FileUtils::getInstance()->setWritablePath((folder / "data").string() + "/");
        stage::FileUtils::getInstance()->setDefaultResourceRootPath(std::string(DRAVLON_RESOURCES_DIR) + "/");
        AppRateManager::getInstance().reset();
        NotificationAgent::getInstance().reset();
    }

    // This body runs before the members are destroyed, so the stage kit still exists while the
    // shared objects are taken down.
    ~GameApplicationTest() override {
        kx::dialog::DialogManager::destroyInstance();
        ServiceLocator::deregisterAds();
        ServiceLocator::deregisterAudio();
        ServiceLocator::deregisterAnalytics();
        Preferences::destroyInstance();
        stage::SpriteFrameCache::getInstance()->removeSpriteFrames();
        std::filesystem::remove_all(folder);
    }

    bool launch() {
        GameApplication app(std::make_unique<RecordingSteps>(calls));
        return app.launch();
    }

    static std::string lastMessage(const std::string& tag) { return host::testing::recorder("lastMessage", tag); }

    stage::StageTestKit kit;
    std::filesystem::path folder;
    std::vector<std::string> calls;
};

// The list must match exactly, so a missing, repeated or moved step fails the test. The checks
// after it follow the effects of single steps.
TEST_F(GameApplicationTest, LaunchRunsTheFourteenStepsInOrderAndOpensTheLaunchScene) {
    ASSERT_TRUE(launch());
    EXPECT_EQ(calls, (std::vector<std::string>{"giveResourceKeys", "markEngineThread", "createView",
                                                "initializePreferences", "countLaunch", "initializeAgents",
                                                "registerServices", "setDesignResolution", "chooseResourcesPackage",
                                                "addSearchPaths", "initializeManagers", "loadSpriteSheets",
                                                "sendVerifyRequest", "openFirstScene"}));

    stage::FileUtils* files = stage::FileUtils::getInstance();
    for (const std::string& key : files->getResourceKeys()) {
        EXPECT_GE(key.size(), 32u);
    }
    stage::Director* director = stage::Director::getInstance();
    EXPECT_NEAR(director->getAnimationInterval(), 1.0 / 60.0, 1e-6);
    EXPECT_EQ(director->getView()->getDesignResolutionSize().height, 320);
    // Scale 2 belongs to the medium package, which the configured screen size 2 selects; the
    // package test below checks both facts.
    EXPECT_FLOAT_EQ(director->getContentScaleFactor(), 2.0f);
    const std::vector<std::string> paths = files->getSearchPaths();
    const std::string root = std::string(DRAVLON_RESOURCES_DIR) + "/";
    std::vector<std::string> expected;
    for (const char* folder : {"Resources-gen", "Resources-gen/scenes", "Resources-gen/fonts", "Resources-gen/auto",
                               "Resources-gen/spine", "Resources-main", "Resources-main/sound",
                               "Resources-main/particles", "Resources-main/iphonehd"}) {
        expected.push_back(root + folder + "/");
    }
    // Looks for the nine folders as one unbroken run in this order, while other paths may stand
    // before or after it.
    EXPECT_NE(std::search(paths.begin(), paths.end(), expected.begin(), expected.end()), paths.end());
    const std::vector<std::string>& order = files->getSearchResolutionsOrder();
    // Stops here when the list is shorter, because the next check reads begin() + 2.
    ASSERT_GE(order.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 2),
              (std::vector<std::string>{"iphonehd/", "resources-iphonehd/"}));

    EXPECT_TRUE(stage::SpriteFrameCache::getInstance()->isSpriteFramesWithFileLoaded("pack-0.plist"));
    EXPECT_NE(ServiceLocator::getAudio(), nullptr);
    EXPECT_NE(LanguageSwitcher::getInstance()->getText(Language::English, "info_dialog_ok"), "{null}");
    // The reminders of an earlier run are gone.
    EXPECT_EQ(lastMessage("__notification_clear_all"), "");
    EXPECT_EQ(lastMessage("__notification_unschedule"), "{\"tag\":1}");
    // The first scene is looked at only after one step of the stage; the ASSERT on its children
    // then guards the call to front().
    kit.step();
    ASSERT_NE(director->getRunningScene(), nullptr);
    ASSERT_FALSE(director->getRunningScene()->getChildren().empty());
    EXPECT_NE(dynamic_cast<LaunchScene*>(director->getRunningScene()->getChildren().front()), nullptr);
}

// The fixture has just emptied the data folder, so both counters start with nothing stored, and
// one launch must bring each to exactly 1.
TEST_F(GameApplicationTest, AFreshInstallCountsItsFirstLaunchOnBothCounters) {
    ASSERT_TRUE(launch());
    EXPECT_EQ(kx::get<data::LaunchCount>(), 1u);
    EXPECT_EQ(kx::get<data::LaunchesSinceLaunchAd>(), 1u);
}

// Sheets are numbered from 0 and loading stops at the first gap: with 0, 1 and 3 present, number 2
// is missing, so 3 stays unloaded.
TEST_F(GameApplicationTest, SpriteSheetsLoadUpToTheFirstMissingNumber) {
    const std::filesystem::path built = std::filesystem::path(DRAVLON_RESOURCES_DIR) / "Resources-gen/auto";
    const std::filesystem::path sheets = folder / "sheets";
    std::filesystem::create_directories(sheets);
    std::filesystem::copy_file(built / "pack-0.png", sheets / "pack-0.png");
    for (const char* name : {"pack-0.plist", "pack-1.plist", "pack-3.plist"}) {
        // Every plist is a copy of pack-0.plist and so names the same picture, which is why a
        // single png is enough.
        std::filesystem::copy_file(built / "pack-0.plist", sheets / name);
    }
    stage::FileUtils::getInstance()->setSearchPaths({sheets.string() + "/"});
    StartUpSteps steps;
    steps.loadSpriteSheets();
    stage::SpriteFrameCache* cache = stage::SpriteFrameCache::getInstance();
    EXPECT_TRUE(cache->isSpriteFramesWithFileLoaded("pack-0.plist"));
    EXPECT_TRUE(cache->isSpriteFramesWithFileLoaded("pack-1.plist"));
    EXPECT_FALSE(cache->isSpriteFramesWithFileLoaded("pack-3.plist"));

    // The frames of the first run are dropped so that the count below belongs to the second run
    // alone. With number 0 gone, that run ends at once, though 1 and 3 are still there.
    cache->removeSpriteFrames();
    std::filesystem::remove(sheets / "pack-0.plist");
    steps.loadSpriteSheets();
    EXPECT_EQ(cache->getSpriteFrameCount(), 0u);
}

// A setting of 0 lets the frame decide: against the 480 by 320 design, 1920 by 1080 gives Large,
// 800 by 480 Medium and 480 by 320 Small. Settings 2 and 3 name a package whatever the frame, and
// 7, which names none, falls back to Small.
TEST(ResourcesPackageTest, TheFrameChoosesThePackageWhenTheSettingIsZero) {
    const stage::Size design(480, 320);
    struct Case {
        int setting;
        stage::Size frame;
        ResourcesPackage package;
        float scale;
    };
    for (const Case& c : {Case{0, {1920, 1080}, ResourcesPackage::Large, 4.0f},
                          Case{0, {800, 480}, ResourcesPackage::Medium, 2.0f},
                          Case{0, {480, 320}, ResourcesPackage::Small, 1.0f},
                          Case{2, {1920, 1080}, ResourcesPackage::Medium, 2.0f},
                          Case{3, {480, 320}, ResourcesPackage::Large, 4.0f},
                          Case{7, {1920, 1080}, ResourcesPackage::Small, 1.0f}}) {
        const ResourcesPackage package = chooseResourcesPackage(c.setting, c.frame, design);
        EXPECT_EQ(package, c.package) << c.setting << " " << c.frame.width;
        EXPECT_FLOAT_EQ(ResourcesPackageInfo::of(package).contentScale, c.scale);
    }
    EXPECT_EQ(Config::getScreenSize(), 2);
    EXPECT_EQ(ResourcesPackageInfo::of(ResourcesPackage::Large).folder, "Resources-main/ipadhd");
}

// The audio service's own pause and resume: what the app asks of it on leaving and returning.
class PauseRecordingAudio : public RecordingAudio {
public:
    PauseRecordingAudio(std::vector<SoundEffect>& played, std::vector<std::string>& calls)
        : RecordingAudio(played), calls_(calls) {}
    void pause() override { calls_.push_back("pause"); }
    void resume() override { calls_.push_back("resume"); }

private:
    std::vector<std::string>& calls_;
};

TEST_F(GameApplicationTest, BackgroundSchedulesTheReminderAndForegroundCancelsIt) {
    GameApplication app(std::make_unique<StartUpSteps>());
    ASSERT_TRUE(app.launch());
    std::vector<SoundEffect> played;
    std::vector<std::string> audioCalls;
    // Registered after launch, so the list holds only the calls made by leaving and returning.
    ServiceLocator::registerAudio(std::make_unique<PauseRecordingAudio>(played, audioCalls));

    app.enterBackground();
    EXPECT_FALSE(stage::Director::getInstance()->isAnimating());
    EXPECT_NE(lastMessage("__notification_schedule").find("\"delay\":86400"), std::string::npos);
    EXPECT_EQ(audioCalls, std::vector<std::string>{"pause"});

    app.enterForeground();
    EXPECT_TRUE(stage::Director::getInstance()->isAnimating());
    EXPECT_EQ(lastMessage("__notification_unschedule"), "{\"tag\":1}");
    // The list still holds the earlier pause, so returning has added a single resume.
    EXPECT_EQ(audioCalls, (std::vector<std::string>{"pause", "resume"}));
}

// Needs neither a launch nor the fixture, since configureSurface() works on its own. The colour
// bits are 5 + 6 + 5 = 16, with none left for alpha, and the attributes are read back from the
// view class, not from a view object.
TEST(GameApplicationSurfaceTest, AsksForA565SurfaceWithDepthAndStencil) {
    GameApplication app;
    app.configureSurface();
    const stage::SurfaceAttributes attributes = stage::View::getSurfaceAttributes();
    EXPECT_EQ(attributes.redBits, 5);
    EXPECT_EQ(attributes.greenBits, 6);
    EXPECT_EQ(attributes.blueBits, 5);
    EXPECT_EQ(attributes.alphaBits, 0);
    EXPECT_EQ(attributes.depthBits, 24);
    EXPECT_EQ(attributes.stencilBits, 8);
}

} // namespace
} // namespace dravlon
