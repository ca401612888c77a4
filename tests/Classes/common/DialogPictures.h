#pragma once

#include <string>
#include <utility>

#include "Classes/common/Language.h"
#include "Classes/common/LanguageSwitcher.h"
#include "libraries/kx-library/KXDialogManager.h"
#include "platform/stage/Director.h"
#include "platform/stage/FileUtils.h"
#include "platform/stage/gl/LayerColor.h"
#include "platform/stage/gl/SpriteFrameCache.h"
#include "tests/Classes/common/BuiltResources.h"
#include "tests/Classes/common/MemoryStore.h"
#include "tests/platform/stage/gl/OffscreenStage.h"

namespace dravlon {

// Pictures of a dialog as a player sees it, drawn offscreen over the resources of this build and
// kept in the test's folder of the build tree: the felt of the table behind, the sheets at
// content scale 2, stored data in memory with the language that each picture asks for.
class DialogPictures {
public:
    static constexpr unsigned LanguageId = 14;

    DialogPictures() {
        if (!stage_.ready()) {
            return;
        }
        useBuiltResources();
        stage_.scene()->addChild(stage::LayerColor::create(stage::Color4B(22, 96, 52, 255), 480, 320), -10);
        LanguageSwitcher::getInstance()->initialize();
    }
    ~DialogPictures() {
        kx::dialog::DialogManager::destroyInstance();
        stage::Director::getInstance()->setContentScaleFactor(1);
    }

    bool ready() const { return stage_.ready(); }
    stage::OffscreenStage& stage() { return stage_; }
    stage::StageTestKit& kit() { return stage_.kit(); }

    // Every text on screen follows.
    static void setLanguage(Language language) { LanguageSwitcher::getInstance()->changeLanguage(language); }
    // Draws the screen as it is now and keeps it as `name`; false when nothing was drawn.
    bool save(const std::string& name) {
        kit().step(2);
        stage_.drawFrame();
        return stage_.frame() != nullptr && stage_.frame()->saveToFile(name);
    }

    // Vietnamese, the first background, card faces and backs.
    MemoryStore store{{{{LanguageId, ""}, "0"}, {{0, ""}, "0"}, {{1, ""}, "0"}, {{2, ""}, "0"}}};

private:
    stage::OffscreenStage stage_;
};

// Both languages in the order of their picture names' suffixes.
inline constexpr std::pair<Language, const char*> PictureLanguages[] = {{Language::Vietnamese, "vi"},
                                                                         {Language::English, "en"}};

} // namespace dravlon
