/*
 * Draws a dialog offscreen in two languages, saves a picture of each and checks that its visible
 * texts have room. A test calls photograph, which switches the language, opens and shows the
 * dialog, draws a frame and hands the dialog to expectRoomForEveryText; that gathers texts and
 * buttons from the node tree and compares their boxes in window points. The stored language has to
 * be in place before SetUp starts the language switcher, and the dialog manager goes before the
 * content scale returns to 1.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/common/Language.h"
#include "Classes/common/LanguageSwitcher.h"
#include "libraries/kx-library/KXDialog.h"
#include "libraries/kx-library/KXDialogManager.h"
#include "platform/stage/Director.h"
#include "platform/stage/FileUtils.h"
#include "platform/stage/Node.h"
#include "platform/stage/Rect.h"
#include "platform/stage/gl/Label.h"
#include "platform/stage/gl/LayerColor.h"
#include "platform/stage/gl/SpriteFrameCache.h"
#include "platform/stage/ui/Button.h"
#include "platform/stage/ui/Text.h"
#include "tests/Classes/common/MemoryStore.h"
#include "tests/platform/stage/gl/OffscreenStage.h"

namespace dravlon {

// Dialogs drawn offscreen over the resources of this build at the app's content scale 2, in
// each language, their pictures kept in the test's folder of the build tree ("<name>-vi.png",
// "<name>-en.png"), and every shown text checked for room: texts apart from each other, inside
// the window, and a button's title with 4 points to spare on each side.
class DialogPictureFixture : public ::testing::Test {
protected:
    static constexpr float TitleRoom = 4;

    void SetUp() override {
        // Without a context nothing is set up and the test body is left out, yet TearDown still
        // runs, so it must cope with a bare stage.
        if (!stage_.ready()) {
            GTEST_SKIP() << "no OpenGL ES 2 context here";
        }
        stage::Director::getInstance()->setContentScaleFactor(2);
        const std::string resources = DRAVLON_RESOURCES_DIR;
        for (const char* folder : {"/Resources-gen/scenes/", "/Resources-gen/auto/", "/Resources-gen/fonts/",
                                   "/Resources-main/", "/Resources-main/iphonehd/"}) {
            stage::FileUtils::getInstance()->addSearchPath(resources + folder);
        }
        // The first name not found ends the loop, so the numbers must have no gap: with pack-0,
        // pack-1 and pack-3 present, pack-3 would not be loaded.
        for (int n = 0;; ++n) {
            const std::string sheet = "pack-" + std::to_string(n) + ".plist";
            if (stage::FileUtils::getInstance()->fullPathForFilename(sheet).empty()) {
                break;
            }
            stage::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
        }
        LanguageSwitcher::getInstance()->initialize();
        // The felt of a table beneath, so that a dim layer shows.
        stage_.scene()->addChild(stage::LayerColor::create(stage::Color4B(22, 96, 52, 255), 480, 320));
    }

    void TearDown() override {
        kx::dialog::DialogManager::destroyInstance();
        stage::Director::getInstance()->setContentScaleFactor(1);
    }

    // Opens a dialog with `open` in each language, shows it at the top level, draws it and keeps
    // the picture; then closes it.
    template <typename Open>
    void photograph(const std::string& name, Open open) {
        for (const auto& [language, code] : {std::pair{Language::Vietnamese, "vi"}, std::pair{Language::English, "en"}}) {
            SCOPED_TRACE(code);
            // Changed before open() runs, so that a dialog that picks its texts while being built
            // gets this language.
            LanguageSwitcher::getInstance()->changeLanguage(language);
            // Keeps the dialog alive through hide and the frames after it.
            stage::RefPtr<kx::dialog::Dialog> dialog(open());
            ASSERT_NE(dialog.get(), nullptr);
            dialog->show(kx::dialog::Dialog::TopLevel);
            // Time for the opening to settle before the picture and the boxes are taken.
            stage_.kit().stepSeconds(0.5f);
            stage_.drawFrame();
            ASSERT_NE(stage_.frame(), nullptr);
            stage_.frame()->saveToFile(name + "-" + code + ".png");
            expectRoomForEveryText(dialog.get());
            dialog->hide();
            // Lets the dialog leave before the next language opens its own.
            stage_.kit().stepSeconds(0.5f);
        }
        LanguageSwitcher::getInstance()->changeLanguage(Language::Vietnamese);
    }

    // The node's box in window points, from two opposite corners. Taking the smaller values as
    // origin keeps the size positive for a mirrored node: corners at x 200 and 100 give x 100 and
    // width 100. Two corners are enough as long as the node is not tilted.
    static stage::Rect worldBox(const stage::Node* node) {
        const stage::Size size = node->getContentSize();
        const stage::Vec2 low = node->convertToWorldSpace({0, 0});
        const stage::Vec2 high = node->convertToWorldSpace({size.width, size.height});
        return {std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x), std::abs(high.y - low.y)};
    }

    // One hidden ancestor hides the node too, so the walk goes from the node itself up to the
    // root.
    static bool shown(const stage::Node* node) {
        for (; node != nullptr; node = node->getParent()) {
            if (!node->isVisible()) {
                return false;
            }
        }
        return true;
    }

    // Walks the tree depth first; a hidden node ends its branch and empty texts are left out. A
    // button with a title goes into both lists, its title renderer standing among the texts, so
    // the title is checked against other texts as well as against its button.
    static void collectTexts(const stage::Node* node, std::vector<const stage::Node*>& texts,
                             std::vector<const stage::ui::Button*>& buttons) {
        if (!shown(node)) {
            return;
        }
        if (const auto* text = dynamic_cast<const stage::ui::Text*>(node); text != nullptr && !text->getString().empty()) {
            texts.push_back(text);
        }
        if (const auto* button = dynamic_cast<const stage::ui::Button*>(node);
            button != nullptr && !button->getTitleText().empty()) {
            buttons.push_back(button);
            texts.push_back(button->getTitleRenderer());
        }
        for (const stage::Node* child : node->getChildren()) {
            collectTexts(child, texts, buttons);
        }
    }

    static std::string describe(const stage::Node* node) {
        if (const auto* text = dynamic_cast<const stage::ui::Text*>(node)) {
            return "\"" + text->getString() + "\"";
        }
        return "a button title";
    }

    void expectRoomForEveryText(const stage::Node* dialog) const {
        std::vector<const stage::Node*> texts;
        std::vector<const stage::ui::Button*> buttons;
        collectTexts(dialog, texts, buttons);
        const stage::Size window = stage::Director::getInstance()->getWinSize();
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const stage::Rect box = worldBox(texts[i]);
            EXPECT_TRUE(box.getMinX() >= 0 && box.getMaxX() <= window.width && box.getMinY() >= 0 &&
                        box.getMaxY() <= window.height)
                << describe(texts[i]) << " leaves the window";
            // Starting at i + 1 compares each pair once and no text with itself: three texts make
            // three comparisons.
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                EXPECT_FALSE(box.intersectsRect(worldBox(texts[j])))
                    << describe(texts[i]) << " overlaps " << describe(texts[j]);
            }
        }
        for (const stage::ui::Button* button : buttons) {
            const stage::Rect area = worldBox(button);
            const stage::Rect title = worldBox(button->getTitleRenderer());
            // A button from x 100 to 200 takes a title from 104 to 196. Only the width is checked
            // here.
            EXPECT_TRUE(title.getMinX() >= area.getMinX() + TitleRoom && title.getMaxX() <= area.getMaxX() - TitleRoom)
                << "\"" << button->getTitleText() << "\" is " << title.size.width << " points wide in a button of "
                << area.size.width;
        }
    }

    stage::OffscreenStage stage_;
    // Built together with the fixture, hence before SetUp initializes the language switcher.
    MemoryStore store{{{{DataId::Language, ""}, "0"}}};
};

} // namespace dravlon
