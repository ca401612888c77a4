/*
 * Opens screens in Vietnamese and then in English on an offscreen stage, checks them and can save
 * a picture of each. The constructor prepares the save data, the resources and the recording
 * services; the destructor takes down the dialogs and services and resets the scale. shoot does
 * the work for a screen and leaves it in lastScreen_ with its last drawn frame, so
 * expectDialogLook has to come after a shoot. expectRoomForEveryText needs just a node and
 * measures its layout.
 */
#include "tests/gallery/Gallery.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>
#include <memory>

#include "Classes/common/Language.h"
#include "Classes/common/LanguageSwitcher.h"
#include "Classes/services/ServiceLocator.h"
#include "libraries/kx-library/KXDialogManager.h"
#include "platform/stage/Director.h"
#include "platform/stage/FileUtils.h"
#include "platform/stage/Log.h"
#include "platform/stage/Rect.h"
#include "platform/stage/gl/Label.h"
#include "platform/stage/gl/Sprite.h"
#include "platform/stage/ui/Button.h"
#include "platform/stage/ui/Text.h"
#include "platform/stage/gl/SpriteFrameCache.h"
#include "tests/Classes/common/RecordingAnalytics.h"
#include "tests/Classes/common/RecordingAudio.h"

namespace dravlon {

namespace {

struct LanguageFolder {
    Language language;
    const char* code;
};
// The order counts: after shoot the last entry, English, is the one still open and drawn.
constexpr LanguageFolder Languages[] = {{Language::Vietnamese, "vi"}, {Language::English, "en"}};

// The table's felt, as the home scene and the table show it behind their dialogs.
constexpr const char* Felt = "background-0.jpg";

void addBuiltResources() {
    stage::Director::getInstance()->setContentScaleFactor(2);
    const std::string resources = DRAVLON_RESOURCES_DIR;
    for (const char* folder : {"/Resources-gen/", "/Resources-gen/scenes/", "/Resources-gen/auto/", "/Resources-gen/fonts/",
                               "/Resources-gen/spine/", "/Resources-main/", "/Resources-main/iphonehd/"}) {
        stage::FileUtils::getInstance()->addSearchPath(resources + folder);
    }
    // Sheets are numbered from 0 without a gap: with pack-0, pack-1 and pack-3 the loop ends at 2
    // and pack-3 is not loaded. The search paths have to be added first, since the lookup depends
    // on them.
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

// Open dialogs go first, while the services are still registered. The members passed to the
// recorders are still alive here, as members are destroyed after this body has run.
Gallery::~Gallery() {
    kx::dialog::DialogManager::destroyInstance();
    ServiceLocator::deregisterAnalytics();
    ServiceLocator::deregisterAudio();
    stage::Director::getInstance()->setContentScaleFactor(1);
}

// Skipping here keeps the test body from running on a machine that cannot draw; the constructor
// has already run by then.
void Gallery::SetUp() {
    if (!stage_.ready()) {
        GTEST_SKIP() << "no offscreen GL";
    }
}

std::string Gallery::folder(const std::string& language) {
    return std::string(DRAVLON_GALLERY_DIR) + "/" + language;
}

// Dialogs belong to a singleton manager and could stay over into the next picture, so it is
// destroyed first. The step lets the new scene take over before a screen is opened in it.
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

// Opens the screen afresh for each language, after the switch, so that its texts are made in that
// language. Files are named screen-state.png in the folder of the language code. A screen that
// opens as null is reported, but its log lines are still listed.
void Gallery::shoot(const std::string& screen, const std::string& state, const Open& open, float settle,
                    const Check& check) {
    for (const LanguageFolder& each : Languages) {
        const std::string name = screen + "-" + state;
        SCOPED_TRACE(std::string(each.code) + "/" + name);
        LanguageSwitcher::getInstance()->changeLanguage(each.language);
        newScene();
        // Cleared after newScene so that just what is logged while this screen opens, settles and
        // is checked can fail it.
        kit().clearLog();
        stage::Node* node = open();
        lastScreen_ = node;
        kit().step(2);
        // Gives opening animations time to end before the frame is drawn.
        kit().stepSeconds(settle);
        offscreen().drawFrame();
        EXPECT_NE(node, nullptr) << name << " did not open";
        if (node != nullptr) {
            EXPECT_NE(node->getScene(), nullptr) << name << " is not in the running scene";
            if (check) {
                check(node);
            }
        }
        for (const std::string& line : reportedLines()) {
            ADD_FAILURE() << name << ": " << line;
        }
        ASSERT_NE(offscreen().frame(), nullptr);
        if (!savesPictures) {
            continue;
        }
        std::filesystem::create_directories(folder(each.code));
        EXPECT_TRUE(offscreen().frame()->saveToFile(folder(each.code) + "/" + name + ".png")) << name;
    }
    LanguageSwitcher::getInstance()->changeLanguage(Language::Vietnamese);
}

namespace {

// A flipped node maps its origin to the right or top corner. With x running from 100 to 40 the box
// still starts at 40 and is 60 wide.
stage::Rect worldBox(const stage::Node* node) {
    const stage::Size size = node->getContentSize();
    const stage::Vec2 low = node->convertToWorldSpace({0, 0});
    const stage::Vec2 high = node->convertToWorldSpace({size.width, size.height});
    return {std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x), std::abs(high.y - low.y)};
}

// A child can be visible by its own flag under a hidden parent, so the whole chain up to the root
// has to be visible.
bool shownOnScreen(const stage::Node* node) {
    for (; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

// Walks the tree and drops a hidden node with all its children. A button title goes into both
// lists: in texts it is checked for overlap, and through its button for room inside it. Empty
// strings are left out since they draw nothing.
void collectTexts(const stage::Node* node, std::vector<const stage::Node*>& texts,
                  std::vector<const stage::ui::Button*>& buttons) {
    if (!shownOnScreen(node)) {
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

std::string describe(const stage::Node* node) {
    if (const auto* text = dynamic_cast<const stage::ui::Text*>(node)) {
        return "\"" + text->getString() + "\"";
    }
    return "a button title";
}

// The style's colours where the sample points fall (assets/README.md, "Style").
struct Sample {
    const char* what;
    stage::Vec2 point;
    int r, g, b;
    int tolerance;
};

// Searches depth first and returns the first match in child order, or null; the starting node
// itself is not compared.
const stage::Node* findByName(const stage::Node* node, const std::string& name) {
    for (const stage::Node* child : node->getChildren()) {
        if (child->getName() == name) {
            return child;
        }
        if (const stage::Node* found = findByName(child, name)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

void Gallery::expectRoomForEveryText(const stage::Node* node) {
    std::vector<const stage::Node*> texts;
    std::vector<const stage::ui::Button*> buttons;
    collectTexts(node, texts, buttons);
    const stage::Size window = stage::Director::getInstance()->getWinSize();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const stage::Rect box = worldBox(texts[i]);
        EXPECT_TRUE(box.getMinX() >= 0 && box.getMaxX() <= window.width && box.getMinY() >= 0 &&
                    box.getMaxY() <= window.height)
            << describe(texts[i]) << " leaves the window";
        // Starting at i + 1 tests each pair once and never a text against itself.
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            EXPECT_FALSE(box.intersectsRect(worldBox(texts[j])))
                << describe(texts[i]) << " overlaps " << describe(texts[j]);
        }
    }
    for (const stage::ui::Button* button : buttons) {
        const stage::Rect area = worldBox(button);
        const stage::Rect title = worldBox(button->getTitleRenderer());
        // Only the left and right margins count here; TitleRoom is kept free on each side of the
        // title.
        EXPECT_TRUE(title.getMinX() >= area.getMinX() + TitleRoom && title.getMaxX() <= area.getMaxX() - TitleRoom)
            << "\"" << button->getTitleText() << "\" is " << title.size.width << " points wide in a button of "
            << area.size.width;
    }
}

void Gallery::expectDialogLook(const std::string& primaryButtonName, const std::string& panelName) {
    ASSERT_NE(lastScreen_.get(), nullptr);
    const stage::Node* panel = panelName.empty() ? lastScreen_.get() : findByName(lastScreen_.get(), panelName);
    ASSERT_NE(panel, nullptr) << "no panel " << panelName;
    const stage::Size size = panel->getContentSize();
    const stage::Vec2 bottomLeft = panel->convertToWorldSpace({0, 0});
    const stage::Vec2 topRight = panel->convertToWorldSpace({size.width, size.height});
    const float middle = (bottomLeft.y + topRight.y) / 2;
    // Points are offsets from the panel's corners. For a panel from (100, 50) to (380, 270) the
    // rim is read at (102, 160) and (140, 52), and the title band at (116, 260) and (116, 238).
    std::vector<Sample> samples = {
        {"the rim, on the left side", {bottomLeft.x + 2, middle}, 31, 94, 55, 16},
        {"the rim, at the bottom", {bottomLeft.x + 40, bottomLeft.y + 2}, 31, 94, 55, 16},
        {"the paper, between the rim and the gold line", {bottomLeft.x + 7, middle}, 245, 235, 210, 16},
        {"the title band, left of its title", {bottomLeft.x + 16, topRight.y - 10}, 44, 130, 75, 16},
        {"the title band, near its lower edge", {bottomLeft.x + 16, topRight.y - 32}, 33, 99, 58, 16},
    };
    if (!primaryButtonName.empty()) {
        const stage::Node* button = findByName(lastScreen_.get(), primaryButtonName);
        ASSERT_NE(button, nullptr) << "no button " << primaryButtonName;
        const stage::Size face = button->getContentSize();
        // Left of the title, in the face's lower half, below the light bevel.
        samples.push_back({"the primary button's green face", button->convertToWorldSpace({12, face.height / 2 - 5}), 55, 148, 84, 20});
    }
    for (const Sample& sample : samples) {
        const stage::OffscreenStage::Pixel pixel = offscreen().at(sample.point.x, sample.point.y);
        EXPECT_TRUE(stage::near(pixel, sample.r, sample.g, sample.b, sample.tolerance))
            << sample.what << " at (" << sample.point.x << ", " << sample.point.y << ") is " << pixel.r << ", "
            << pixel.g << ", " << pixel.b;
    }
}

// Assertion lines count whatever their priority; other lines count from Error upwards.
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
