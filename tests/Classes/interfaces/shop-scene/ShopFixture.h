#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Classes/common/InfoDialog.h"
#include "Classes/common/LanguageSwitcher.h"
#include "Classes/common/MultilingualDelegate.h"
#include "Classes/components/StoredData.h"
#include "Classes/iap/IAPManager.h"
#include "Classes/services/ServiceLocator.h"
#include "libraries/kx-library/KXDataInfo.h"
#include "libraries/kx-library/KXDialogManager.h"
#include "platform/purchase/PurchaseKit.h"
#include "platform/stage/Director.h"
#include "platform/stage/FileUtils.h"
#include "platform/stage/Log.h"
#include "platform/stage/Node.h"
#include "platform/stage/Scene.h"
#include "platform/stage/gl/SpriteFrameCache.h"
#include "platform/stage/testkit/StageTestKit.h"
#include "tests/Classes/common/BuiltResources.h"
#include "tests/Classes/common/MemoryStore.h"
#include "tests/Classes/common/RecordingAnalytics.h"
#include "tests/Classes/common/RecordingAudio.h"
#include "tests/Classes/interfaces/shop-scene/FakeAds.h"

namespace dravlon {

// The shop over the resources of this build and the desktop's sandbox market. One engine serves
// the whole suite: the purchase manager is a process-wide singleton whose store listener lives
// with the engine it first met. Each test gets a new scene, stored data in memory (texts in
// Vietnamese, 50000 chips), a new kit with its own storage, and fake ads.
class ShopFixture : public ::testing::Test {
protected:
    static constexpr unsigned LanguageId = 14;
    static constexpr unsigned UserSeat = 0;
    static constexpr long long StartingChips = 50000;

    // Made once for the whole program and kept: every suite of it meets the same engine.
    static void SetUpTestSuite() {
        if (kit_ != nullptr) {
            return;
        }
        kit_ = new stage::StageTestKit();
        useBuiltResources();
    }

    ShopFixture() {
        folder_ = std::filesystem::temp_directory_path() / ("shop-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        stage::FileUtils::getInstance()->setWritablePath(folder_.string() + "/");
        kx::set<data::Money>(StartingChips, UserSeat);
        LanguageSwitcher::getInstance()->initialize();
        ServiceLocator::registerAudio(std::make_unique<RecordingAudio>(played));
        ServiceLocator::registerAnalytics(std::make_unique<RecordingAnalytics>(screens, &events));
        auto fake = std::make_unique<FakeAds>();
        ads = fake.get();
        ServiceLocator::registerAds(std::move(fake));
        IAPManager::getInstance()->initialize();
        scene = stage::Scene::create();
        stage::Director::getInstance()->replaceScene(scene);
        kit().step(2);
        kit().clearLog();
    }
    ~ShopFixture() override {
        kx::dialog::DialogManager::destroyInstance();
        kit().step(2);
        ServiceLocator::deregisterAds();
        ServiceLocator::deregisterAnalytics();
        ServiceLocator::deregisterAudio();
        stage::purchase::PurchaseKit::destroyInstance();
        std::filesystem::remove_all(folder_);
    }

    static stage::StageTestKit& kit() { return *kit_; }
    static stage::purchase::SandboxMarket& market() { return stage::purchase::PurchaseKit::getInstance()->getMarket(); }

    template <typename T>
    static T* topDialog() {
        return dynamic_cast<T*>(kx::dialog::DialogManager::getInstance()->getTopDialog());
    }
    // The key of the message box on top, or "" when none is.
    static std::string topMessage() {
        const InfoDialog* box = topDialog<InfoDialog>();
        return box != nullptr && box->getDescriptionText() != nullptr ? box->getDescriptionText()->getKey() : "";
    }
    static std::string topMessageText() {
        const InfoDialog* box = topDialog<InfoDialog>();
        return box != nullptr && box->getDescriptionText() != nullptr ? box->getDescriptionText()->getText() : "";
    }
    static void closeMessage() {
        if (InfoDialog* box = topDialog<InfoDialog>()) {
            box->hide();
            kit().step(2);
        }
    }
    static unsigned assertionLines() {
        unsigned count = 0;
        for (const auto& line : kit().logLines()) {
            count += line.tag == stage::Log::AssertTag;
        }
        return count;
    }
    static long long money() { return kx::get<data::Money>(UserSeat); }

    void tap(const stage::Node* node) {
        kit().tap(node->getParent()->convertToWorldSpace(node->getPosition()));
        kit().step(3);
    }

    static stage::StageTestKit* kit_;
    MemoryStore store{{{{LanguageId, ""}, "0"}}};
    std::vector<SoundEffect> played;
    std::vector<std::string> screens;
    std::vector<std::string> events;
    FakeAds* ads = nullptr;
    stage::Scene* scene = nullptr;
    std::filesystem::path folder_;
};

inline stage::StageTestKit* ShopFixture::kit_ = nullptr;

} // namespace dravlon
