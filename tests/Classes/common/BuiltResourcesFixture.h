#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Classes/common/LanguageSwitcher.h"
#include "Classes/services/ServiceLocator.h"
#include "libraries/kx-library/KXDialogManager.h"
#include "platform/stage/Director.h"
#include "platform/stage/FileUtils.h"
#include "platform/stage/Log.h"
#include "platform/stage/Scene.h"
#include "platform/stage/gl/SpriteFrameCache.h"
#include "platform/stage/testkit/StageTestKit.h"
#include "tests/Classes/common/BuiltResources.h"
#include "tests/Classes/common/MemoryStore.h"
#include "tests/Classes/common/RecordingAudio.h"
#include "tests/Classes/common/TableDefaults.h"

namespace dravlon {

// A running scene over the resources of this build, as the app sees them: the layouts, the
// sprite sheets at content scale 2 and both dictionaries, the texts in Vietnamese, stored data
// in memory (with what a table reads) and the sound effects recorded.
class BuiltResourcesFixture : public ::testing::Test {
protected:
    static constexpr unsigned LanguageId = 14;

    BuiltResourcesFixture() {
        useBuiltResources();
        LanguageSwitcher::getInstance()->initialize();
        ServiceLocator::registerAudio(std::make_unique<RecordingAudio>(played));
        scene = stage::Scene::create();
        kit.runScene(scene);
    }

    ~BuiltResourcesFixture() override {
        kx::dialog::DialogManager::destroyInstance();
        ServiceLocator::deregisterAudio();
        stage::SpriteFrameCache::getInstance()->removeSpriteFrames();
        stage::Director::getInstance()->setContentScaleFactor(1);
    }

    unsigned assertionLines(const std::string& prefix) const {
        unsigned count = 0;
        for (const auto& line : kit.logLines()) {
            if (line.tag == stage::Log::AssertTag && line.text.rfind(prefix, 0) == 0) {
                ++count;
            }
        }
        return count;
    }

    stage::StageTestKit kit;
    MemoryStore store{testing::tableDefaults()};
    std::vector<SoundEffect> played;
    stage::Scene* scene = nullptr;
};

} // namespace dravlon
