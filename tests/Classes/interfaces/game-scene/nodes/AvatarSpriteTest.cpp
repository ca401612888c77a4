/*
 * Reads avatar boxes from the built layouts with the loaders registered here, then checks their
 * parts through the node tree. One group of tests runs on the stage test kit and looks at node
 * state, taps and the log; the other draws offscreen and looks at pixels. Both need the sheets,
 * search paths and dictionaries set up before a box is read. The content scale and the language
 * live in singletons that outlast a test, so the fixtures put back what their tests change.
 */
#include "Classes/interfaces/game-scene/nodes/AvatarSprite.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "Classes/common/DesignerLoader.h"
#include "Classes/common/LanguageSwitcher.h"
#include "Classes/common/MultilingualLabel.h"
#include "Classes/components/DataId.h"
#include "Classes/components/PlayerProfile.h"
#include "Classes/effects/Emotions.h"
#include "libraries/kx-library/KXSharedLoaders.h"
#include "libraries/kx-library/KXUiButtonLoader.h"
#include "libraries/kx-library/KXUiLayoutLoader.h"
#include "libraries/kx-library/KXUiTextLoader.h"
#include "libraries/kx-library/KXUiWidgetLoader.h"
#include "platform/designer/DesignerReader.h"
#include "platform/designer/NodeLoaderLibrary.h"
#include "platform/stage/Director.h"
#include "platform/stage/FileUtils.h"
#include "platform/stage/Log.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/gl/LayerColor.h"
#include "platform/stage/gl/Scale9Sprite.h"
#include "platform/stage/gl/Sprite.h"
#include "platform/stage/gl/SpriteFrameCache.h"
#include "platform/stage/testkit/StageTestKit.h"
#include "platform/stage/ui/Text.h"
#include "tests/Classes/common/MemoryStore.h"
#include "tests/Classes/interfaces/game-scene/nodes/CardSheets.h"
#include "tests/platform/stage/gl/OffscreenStage.h"

namespace dravlon {
namespace {

// Layout names carry no extension for the reader. Code that opens the file itself has to add
// ".json".
constexpr const char* kPlainBox = "game-scene/AvatarSprite";
constexpr const char* kMoneyBox = "game-scene/MoneyAvatarSprite";

// The built resources as the app uses them: every sheet loaded at the content scale of its
// resource package, the layouts, fonts and dictionaries on the search paths. The test kit gives
// every test fresh search paths.
void useTheAppsResources() {
    // A failed assertion leaves this helper but not its caller. The call also sets the content
    // scale to 2, which the fixtures reset to 1 afterwards.
    ASSERT_GT(testing::loadCardSheets(), 0);
    auto* files = stage::FileUtils::getInstance();
    for (const char* folder : {"/Resources-gen/scenes/", "/Resources-gen/fonts/", "/Resources-main/"}) {
        files->addSearchPath(std::string(DRAVLON_RESOURCES_DIR) + folder);
    }
    // Comes after the search paths are added, because the dictionaries are found through them.
    LanguageSwitcher::getInstance()->initialize();
}

// The loaders that the game scene reads its avatar boxes with.
designer::DesignerReader* newReader() {
    // A layout names the type of each node, and the library maps that name to a loader. The
    // registrations below add the types that the default library is not relied on for, and they
    // are done before the reader is given the library.
    designer::NodeLoaderLibrary* library = designer::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
    library->registerNodeLoader("Layout", kx::UiLayoutLoader::loader());
    library->registerNodeLoader("Button", kx::UiButtonLoader::loader());
    library->registerNodeLoader("Widget", kx::UiWidgetLoader::loader());
    library->registerNodeLoader("Text", kx::UiTextLoader::loader());
    kx::registerButtonExLoader(*library);
    library->registerNodeLoader("MultilingualLabel", DesignerLoader<MultilingualLabel>::loader());
    library->registerNodeLoader("AvatarSprite", DesignerLoader<AvatarSprite>::loader());
    return designer::DesignerReader::create(library);
}

AvatarSprite* readBox(const std::string& file) {
    // Gives null when the root is not an AvatarSprite, so callers check the result before they use
    // it.
    return dynamic_cast<AvatarSprite*>(newReader()->readNodeGraphFromFile(file));
}

// The box with money as a file would give it that leaves out "has_money".
AvatarSprite* readMoneyBoxWithoutTheFlag() {
    auto* files = stage::FileUtils::getInstance();
    nlohmann::json layout =
        nlohmann::json::parse(files->getStringFromFile(files->fullPathForFilename(std::string(kMoneyBox) + ".json")));
    // The root's custom entries hold the flag, so dropping them leaves a box that has the money
    // nodes but was not told to use them.
    layout["root"].erase("custom");
    return dynamic_cast<AvatarSprite*>(newReader()->readNodeGraphFromText(layout.dump(), "test/MoneyBoxWithoutFlag"));
}

// The box's parts, found by the names that its layouts give them.
template <typename Node>
Node* part(stage::Node* box, const std::string& name) {
    // The money label sits one level deeper than the other parts, inside the money layer. A box
    // without that layer gives null here, which is a valid answer for the plain box.
    if (name == "moneyLabel") {
        stage::Node* layer = box->getChildByName("moneyLayer");
        return layer == nullptr ? nullptr : layer->getChildByName<Node*>(name);
    }
    return box->getChildByName<Node*>(name);
}

std::string textOf(const std::string& key) {
    auto* switcher = LanguageSwitcher::getInstance();
    // Looks the text up in the language of the moment, so an expectation built after a language
    // change uses the new language.
    return switcher->getText(switcher->getCurrentLanguage(), key);
}

bool shows(const stage::Sprite* sprite, const std::string& frameName) {
    stage::SpriteFrame* frame = stage::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    return sprite != nullptr && frame != nullptr && sprite->isFrameDisplayed(frame);
}

int errorLines(const stage::StageTestKit& kit) {
    int lines = 0;
    for (const auto& line : kit.logLines()) {
        // Counts lines of error priority and anything more severe.
        lines += line.priority >= stage::Log::Error ? 1 : 0;
    }
    return lines;
}

class AvatarSpriteTest : public ::testing::Test {
protected:
    // The resources are loaded anew for each test, since the search paths do not carry over from
    // one test to the next.
    void SetUp() override { useTheAppsResources(); }
    void TearDown() override {
        // One test switches to English. Without this line the next test would start in that
        // language, and without the one below it the next test would start at content scale 2.
        LanguageSwitcher::getInstance()->changeLanguage(Language::Vietnamese);
        stage::Director::getInstance()->setContentScaleFactor(1);
    }

    stage::StageTestKit kit_;
    MemoryStore store_{{{{DataId::Language, ""}, "0"}}};
};

TEST_F(AvatarSpriteTest, ALoadedBoxHasAnEmptyMoneyLabelAHiddenBorderAndNoNameYet) {
    struct Case {
        const char* file;
        bool hasMoney;
    };
    for (const Case& box : {Case{kPlainBox, false}, Case{kMoneyBox, true}}) {
        SCOPED_TRACE(box.file);
        // Lines logged while the resources or the previous box were loaded must not count against
        // this box.
        kit_.clearLog();
        // The box hangs in no scene here, so this pointer is what keeps it alive through the
        // checks.
        stage::RefPtr<AvatarSprite> avatar(readBox(box.file));
        ASSERT_NE(avatar.get(), nullptr);
        EXPECT_EQ(errorLines(kit_), 0) << "every part of the layout loads and binds";
        EXPECT_EQ(avatar->hasMoney(), box.hasMoney);
        auto* border = part<stage::Scale9Sprite>(avatar.get(), "borderSprite");
        EXPECT_FALSE(border->isVisible());
        EXPECT_FALSE(part<MultilingualLabel>(avatar.get(), "nameLabel")->isVisible());
        auto* money = part<stage::ui::Text>(avatar.get(), "moneyLabel");
        EXPECT_EQ(money != nullptr, box.hasMoney);
        if (money != nullptr) {
            EXPECT_EQ(money->getString(), "");
        }
        avatar->showBorder();
        EXPECT_TRUE(border->isVisible());
        avatar->hideBorder();
        EXPECT_FALSE(border->isVisible());
    }
}

TEST_F(AvatarSpriteTest, AProfileShowsItsPictureAndItsNameInTheCurrentLanguage) {
    stage::RefPtr<AvatarSprite> avatar(readBox(kMoneyBox));
    auto* picture = part<stage::Sprite>(avatar.get(), "avatarSprite");
    auto* name = part<MultilingualLabel>(avatar.get(), "nameLabel");
    for (unsigned index = 0; index < PlayerProfile::Count; ++index) {
        SCOPED_TRACE(index);
        avatar->setProfile(PlayerProfile::AllProfiles[index]);
        // Picture frames count from 1 and name keys from 0: index 3 is shown as avatar-4.png with
        // the name player_name_3.
        EXPECT_TRUE(shows(picture, "avatar-" + std::to_string(index + 1) + ".png"));
        EXPECT_TRUE(name->isVisible());
        EXPECT_EQ(name->getString(), textOf("player_name_" + std::to_string(index)));
        // The check before would also hold if both sides gave the same placeholder, so this one
        // rules the placeholder out.
        EXPECT_NE(name->getString(), "{null}");
    }

    // The user's profile is a built-in one without a name.
    avatar->setProfile(PlayerProfile(PlayerProfile::Player4, ""));
    EXPECT_TRUE(shows(picture, "avatar-4.png"));
    EXPECT_EQ(name->getString(), textOf(AvatarSprite::UserNameKey));
    const std::string vietnamese = name->getString();
    // The profile is not set again after the switch, so the label has to follow the language by
    // itself.
    LanguageSwitcher::getInstance()->changeLanguage(Language::English);
    EXPECT_EQ(name->getString(), textOf(AvatarSprite::UserNameKey));
    EXPECT_NE(name->getString(), vietnamese);
}

TEST_F(AvatarSpriteTest, OnlyABoxWithMoneyShowsItOnABackgroundThatWrapsTheAmount) {
    // This box has the label and the layer but not the flag, which shows that the flag decides and
    // not the presence of the nodes. The amount must leave both the text and the size as they
    // were.
    stage::RefPtr<AvatarSprite> plain(readMoneyBoxWithoutTheFlag());
    ASSERT_NE(plain.get(), nullptr);
    auto* plainLayer = part<stage::ui::Widget>(plain.get(), "moneyLayer");
    const stage::Size plainLayerSize = plainLayer->getContentSize();
    plain->setMoney(1500);
    EXPECT_EQ(part<stage::ui::Text>(plain.get(), "moneyLabel")->getString(), "");
    EXPECT_EQ(plainLayer->getContentSize(), plainLayerSize);

    stage::RefPtr<AvatarSprite> avatar(readBox(kMoneyBox));
    auto* label = part<stage::ui::Text>(avatar.get(), "moneyLabel");
    auto* layer = part<stage::ui::Widget>(avatar.get(), "moneyLayer");
    float lastWidth = 0;
    // The amounts are cut and not rounded: 123456789 is 123.456 million and reads 123.4M, where
    // rounding would give 123.5M. Each text is wider than the one before, so the layer's width has
    // to grow at each step.
    for (const auto& [money, text] :
         {std::pair<long long, const char*>{0, "0"}, {1500, "1.5K"}, {123456789, "123.4M"}}) {
        SCOPED_TRACE(text);
        avatar->setMoney(money);
        EXPECT_EQ(label->getString(), text);
        EXPECT_EQ(layer->getContentSize(), label->getContentSize());
        EXPECT_GT(layer->getContentSize().width, lastWidth);
        lastWidth = layer->getContentSize().width;
    }
    avatar->setMoney(7);
    EXPECT_EQ(layer->getContentSize(), label->getContentSize()) << "the background shrinks with the text";
}

// The second tap comes one second after the first, so both emotions are up together. After another
// 2.1 seconds the first is about 3.1 seconds old and gone, while the second is about 2.1 seconds
// old and stays. One more second takes that one away too.
TEST_F(AvatarSpriteTest, EachTapShowsOneEmotionThatGoesAfterThreeSeconds) {
    const std::string ahhh = emotions::Ahhh.getTextureName();
    stage::Scene* scene = stage::Scene::create();
    AvatarSprite* avatar = readBox(kPlainBox);
    ASSERT_NE(avatar, nullptr);
    avatar->setPosition(240, 160);
    scene->addChild(avatar);
    // The box has to be in the running scene for the taps to reach it and for time to pass for its
    // emotions.
    kit_.runScene(scene);
    kit_.step();
    auto* emotionNode = part<stage::Node>(avatar, "emotionNode");
    // World position of the picture's anchor point, which is where the taps land.
    const stage::Vec2 picture = part<stage::Sprite>(avatar, "avatarSprite")->convertToWorldSpaceAR(stage::Vec2(0, 0));

    kit_.tap(picture);
    kit_.step();
    kit_.stepSeconds(1);
    kit_.tap(picture);
    kit_.step();
    ASSERT_EQ(emotionNode->getChildrenCount(), 2u);
    for (stage::Node* shown : emotionNode->getChildren()) {
        EXPECT_TRUE(shows(dynamic_cast<stage::Sprite*>(shown), ahhh));
    }
    kit_.stepSeconds(2.1f);
    EXPECT_EQ(emotionNode->getChildrenCount(), 1u);
    kit_.stepSeconds(1);
    EXPECT_EQ(emotionNode->getChildrenCount(), 0u);
}

TEST_F(AvatarSpriteTest, PartsMissingOrOfAnotherClassAreReportedAndLeftAlone) {
    // A money box whose name is a plain text and whose picture, border and emotion node are missing.
    const char* const layout = R"({"layout": 1, "root": {"type": "AvatarSprite",
        "custom": [{"name": "has_money", "value": true}],
        "children": [
          {"type": "Text", "member": {"name": "nameLabel"}},
          {"type": "Node", "member": {"name": "moneyLabel"}},
          {"type": "Layout", "member": {"name": "moneyLayer"}}]}})";
    stage::RefPtr<AvatarSprite> avatar(
        dynamic_cast<AvatarSprite*>(newReader()->readNodeGraphFromText(layout, "test/BrokenBox")));
    ASSERT_NE(avatar.get(), nullptr);
    int assertionLines = 0;
    for (const auto& line : kit_.logLines()) {
        // Keeps the assertion lines that come from the binding of members and passes over whatever
        // else was logged.
        if (line.tag == std::string(stage::Log::AssertTag) &&
            line.text.find("game-scene/nodes/AvatarSprite function:onAssignMember") != std::string::npos) {
            ++assertionLines;
        }
    }
    // The two are the name label, which is a Text and not a MultilingualLabel, and the money
    // label, which is a plain Node and not a Text. The money layer has a fitting class and adds no
    // line.
    EXPECT_EQ(assertionLines, 2);

    // These calls reach for parts that were not bound. They have no expectations of their own; the
    // test holds if each one returns.
    avatar->setProfile(PlayerProfile::Player2);
    avatar->setMoney(1500);
    avatar->showBorder();
    avatar->onAvatarButtonPressed();
    avatar->hideBorder();
}

// Drawn offscreen over a white table, the box with money at (240, 160).
class AvatarSpritePictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Asked before anything is loaded. A skip in SetUp also keeps the test body from running,
        // so the bodies can rely on the box being there.
        if (!stage_.ready()) {
            GTEST_SKIP() << "no offscreen GL";
        }
        useTheAppsResources();
        // Added before the box so that it lies behind it. Plain white makes it easy to tell where
        // the money plate ends.
        stage_.scene()->addChild(stage::LayerColor::create(stage::Color4B{255, 255, 255, 255}, 480, 320));
        avatar_ = readBox(kMoneyBox);
        ASSERT_NE(avatar_, nullptr);
        avatar_->setPosition(240, 160);
        stage_.scene()->addChild(avatar_);
        // Taken after the box has its place in the scene, since the world position depends on its
        // parents. It would be out of date if a test moved the box.
        picture_ = part<stage::Sprite>(avatar_, "avatarSprite")->convertToWorldSpaceAR(stage::Vec2(0, 0));
    }
    void TearDown() override { stage::Director::getInstance()->setContentScaleFactor(1); }

    stage::OffscreenStage stage_;
    MemoryStore store_{{{{DataId::Language, ""}, "0"}}};
    AvatarSprite* avatar_ = nullptr;
    stage::Vec2 picture_;
};

TEST_F(AvatarSpritePictureTest, ThePictureIsTheProfilesAndTheBorderLightsOnlyWhenShown) {
    // Inside the top-left corner of the 48-point pictures, where avatars 1 and 3 show their grounds.
    const stage::Vec2 corner = picture_ + stage::Vec2(-20, 20);
    // On the gold ring of the 60-point border, above the picture's plate.
    const stage::Vec2 ring = picture_ + stage::Vec2(0, 26);

    avatar_->setProfile(PlayerProfile::Player3);
    stage_.drawFrame();
    EXPECT_TRUE(stage::near(stage_.at(corner.x, corner.y), 0x9f, 0xd3, 0x9a, 12));
    // The wide tolerance of 40 makes this check stricter, because even a colour roughly like the
    // ring's gold would fail it.
    EXPECT_FALSE(stage::near(stage_.at(ring.x, ring.y), 0xf2, 0xb7, 0x05, 40));

    avatar_->setProfile(PlayerProfile::Player1);
    avatar_->showBorder();
    stage_.drawFrame();
    EXPECT_TRUE(stage::near(stage_.at(corner.x, corner.y), 0xe9, 0xa3, 0xb8, 12));
    EXPECT_TRUE(stage::near(stage_.at(ring.x, ring.y), 0xf2, 0xb7, 0x05, 40));
}

TEST_F(AvatarSpritePictureTest, TheMoneyPlateGrowsAndShrinksWithTheAmountAndKeepsRoomRoundIt) {
    auto* layer = part<stage::ui::Widget>(avatar_, "moneyLayer");
    auto* plate = part<stage::Scale9Sprite>(avatar_, AvatarSprite::MoneyPlateName);
    ASSERT_NE(plate, nullptr);
    // Reads the plate's size at each call, so it has to be called after the amount is set. The
    // results are kept in variables because the edge moves with the next amount.
    auto rightEdge = [&] { return plate->convertToWorldSpace(stage::Vec2(plate->getContentSize().width, 0)).x; };
    // Half way up the plate, in the room right of the digits.
    auto middle = [&] { return plate->convertToWorldSpace(stage::Vec2(0, plate->getContentSize().height / 2)).y; };
    // White at a point means that the table shows through and the plate does not reach it.
    auto white = [&](float x, float y) { return stage::near(stage_.at(x, y), 255, 255, 255, 4); };

    avatar_->setMoney(5000000);
    // The plate is larger than the layer by the padding on both sides, hence twice the padding in
    // each direction.
    EXPECT_FLOAT_EQ(plate->getContentSize().width, layer->getContentSize().width + 2 * AvatarSprite::MoneyPlatePaddingX);
    EXPECT_FLOAT_EQ(plate->getContentSize().height, layer->getContentSize().height + 2 * AvatarSprite::MoneyPlatePaddingY);
    EXPECT_EQ(plate->getPosition(), layer->getPosition());
    const float shortEdge = rightEdge();
    stage_.drawFrame();
    EXPECT_FALSE(white(shortEdge - 1.5f, middle()));
    EXPECT_TRUE(white(shortEdge + 1, middle()));

    avatar_->setMoney(123456789);
    const float longEdge = rightEdge();
    // Makes sure that the point one past the short edge lies well inside the long plate. Otherwise
    // the pixel check below could hit the plate's rim.
    ASSERT_GT(longEdge, shortEdge + 2);
    stage_.drawFrame();
    EXPECT_FALSE(white(shortEdge + 1, middle()));
    EXPECT_TRUE(white(longEdge + 1, middle()));

    avatar_->setMoney(5000000);
    stage_.drawFrame();
    // The same point was covered by the long plate a moment ago, so white here proves that the
    // plate shrank again.
    EXPECT_TRUE(white(shortEdge + 1, middle()));
}

} // namespace
} // namespace dravlon
