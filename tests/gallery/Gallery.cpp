#include "tests/gallery/Gallery.h"

#include <filesystem>
#include <memory>

#include "Classes/common/Language.h"
#include "Classes/common/LanguageSwitcher.h"
#include "Classes/services/ServiceLocator.h"
#include "libraries/kx-library/KXDialogManager.h"
#include "platform/stage/Director.h"
#include "platform/stage/FileUtils.h"
#include "platform/stage/Log.h"
#include "platform/stage/gl/Sprite.h"
#include "platform/stage/gl/SpriteFrameCache.h"
#include "tests/Classes/common/RecordingAnalytics.h"
#include "tests/Classes/common/RecordingAudio.h"

namespace dravlon {

namespace {

struct LanguageFolder {
    Language language;
    const char* code;
};
constexpr LanguageFolder Languages[] = {{Language::Vietnamese, "vi"}, {Language::English, "en"}};

// The table's felt, as the home scene and the table show it behind their dialogs.
constexpr const char* Felt = "background-0.jpg";

void addBuiltResources() {
    stage::Director::getInstance()->setContentScaleFactor(2);
    const std::string resources = DRAVLON_RESOURCES_DIR;
    for (const char* folder : {"/Resources-gen/scenes/", "/Resources-gen/auto/", "/Resources-gen/fonts/",
                               "/Resources-gen/spine/", "/Resources-main/", "/Resources-main/iphonehd/"}) {
        stage::FileUtils::getInstance()->addSearchPath(resources + folder);
    }
    for (int n = 0;; ++n) {
        const std::string sheet = "pack-" + std::to_string(n) + ".plist";
        if (stage::FileUtils::getInstance()->fullPathForFilename(sheet).empty()) {
            break;
        }
        stage::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    }
}

} // namespace

Gallery::Gallery() {
    // A fresh save file: every number, flag and choice at 0.
    for (unsigned id = 0; id <= DataId::Last; ++id) {
        store.put(id, "0");
    }
    addBuiltResources();
    LanguageSwitcher::getInstance()->initialize();
    ServiceLocator::registerAudio(std::make_unique<RecordingAudio>(played));
    ServiceLocator::registerAnalytics(std::make_unique<RecordingAnalytics>(screens));
}

Gallery::~Gallery() {
    kx::dialog::DialogManager::destroyInstance();
    ServiceLocator::deregisterAnalytics();
    ServiceLocator::deregisterAudio();
    stage::Director::getInstance()->setContentScaleFactor(1);
}

void Gallery::SetUp() {
    if (!stage_.ready()) {
        GTEST_SKIP() << "no offscreen GL";
    }
}

std::string Gallery::folder(const std::string& language) {
    return std::string(DRAVLON_GALLERY_DIR) + "/" + language;
}

void Gallery::newScene() {
    kx::dialog::DialogManager::destroyInstance();
    scene_ = stage::Scene::create();
    stage::Director::getInstance()->replaceScene(scene_.get());
    kit().step();
    stage::Sprite* felt = stage::Sprite::create(Felt);
    if (felt != nullptr) {
        felt->setPosition(240, 160);
        scene_->addChild(felt, -100);
    }
}

void Gallery::shoot(const std::string& screen, const std::string& state, const Open& open, float settle) {
    for (const LanguageFolder& each : Languages) {
        const std::string name = screen + "-" + state;
        SCOPED_TRACE(std::string(each.code) + "/" + name);
        LanguageSwitcher::getInstance()->changeLanguage(each.language);
        newScene();
        kit().clearLog();
        stage::Node* node = open();
        kit().step(2);
        kit().stepSeconds(settle);
        offscreen().drawFrame();
        EXPECT_NE(node, nullptr) << name << " did not open";
        if (node != nullptr) {
            EXPECT_NE(node->getScene(), nullptr) << name << " is not in the running scene";
        }
        for (const std::string& line : reportedLines()) {
            ADD_FAILURE() << name << ": " << line;
        }
        std::filesystem::create_directories(folder(each.code));
        ASSERT_NE(offscreen().frame(), nullptr);
        EXPECT_TRUE(offscreen().frame()->saveToFile(folder(each.code) + "/" + name + ".png")) << name;
    }
    LanguageSwitcher::getInstance()->changeLanguage(Language::Vietnamese);
}

std::vector<std::string> Gallery::reportedLines() {
    std::vector<std::string> reported;
    for (const auto& line : kit().logLines()) {
        if (line.priority >= stage::Log::Error || line.tag == stage::Log::AssertTag) {
            reported.push_back(line.tag + ": " + line.text);
        }
    }
    return reported;
}

} // namespace dravlon
