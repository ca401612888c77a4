/*
 * Checks labels and buttons that take their text from a key, read together from one layout through
 * DesignerLoader. SetUp loads the texts and builds the tree, so each test starts with finished
 * nodes in Vietnamese and looks them up by name. The tests then cover the texts in both languages,
 * the assertion logged for nodes without a key, and the fitting of a button's title into its area.
 * The log is not cleared after loading, because one test counts the lines written then.
 */
#include <gtest/gtest.h>

#include <string>

#include "Classes/common/DesignerLoader.h"
#include "Classes/common/LanguageSwitcher.h"
#include "Classes/common/MultilingualButton.h"
#include "Classes/common/MultilingualLabel.h"
#include "platform/designer/DesignerReader.h"
#include "platform/designer/NodeLoaderLibrary.h"
#include "platform/stage/FileUtils.h"
#include "platform/stage/Log.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/gl/Label.h"
#include "platform/stage/testkit/StageTestKit.h"
#include "tests/Classes/common/MemoryStore.h"

namespace dravlon {
namespace {

constexpr unsigned kLanguageId = 14;
// Must equal the titleFontSize of the two keyed buttons in the layout below, as the fitting test
// compares against it.
constexpr float kDesignerTitleSize = 20;

// Labels and buttons as a dialog's file holds them: with keys, one label whose text has "%"
// placeholders, and one of each without a key. The buttons are 100 x 30 with a 20-point title.
const char* const kLayout = R"({"layout": 1, "root": {"type": "Node", "children": [
    {"type": "MultilingualLabel", "properties": [{"name": "name", "kind": "string", "value": "title"},
                                                 {"name": "fontSize", "kind": "scaledFloat", "value": 18}],
     "custom": [{"name": "multilingual_key", "value": "test_designer"}]},
    {"type": "MultilingualLabel", "properties": [{"name": "name", "kind": "string", "value": "greeting"}],
     "custom": [{"name": "multilingual_key", "value": "test_greeting"}]},
    {"type": "MultilingualLabel", "properties": [{"name": "name", "kind": "string", "value": "keylessLabel"}]},
    {"type": "MultilingualButton", "properties": [
        {"name": "name", "kind": "string", "value": "long"},
        {"name": "ignoreContentAdaptWithSize", "kind": "check", "value": false},
        {"name": "contentSize", "kind": "size", "value": [100, 30]},
        {"name": "titleFontSize", "kind": "scaledFloat", "value": 20}],
     "custom": [{"name": "multilingual_key", "value": "test_long_title"}]},
    {"type": "MultilingualButton", "properties": [
        {"name": "name", "kind": "string", "value": "hello"},
        {"name": "ignoreContentAdaptWithSize", "kind": "check", "value": false},
        {"name": "contentSize", "kind": "size", "value": [100, 30]},
        {"name": "titleFontSize", "kind": "scaledFloat", "value": 20}],
     "custom": [{"name": "multilingual_key", "value": "test_greeting"}]},
    {"type": "MultilingualButton", "properties": [{"name": "name", "kind": "string", "value": "keylessButton"}]}
]}})";

class MultilingualTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        stage::FileUtils::getInstance()->addSearchPath(DRAVLON_TEST_RESOURCES, true);
        LanguageSwitcher::getInstance()->initialize();
        // Read after the switcher has been initialized, since nodes with a key take their text
        // while loading. A fatal failure here makes gtest skip the test body, so the tests need
        // not check the root again.
        root_ = read();
        ASSERT_NE(root_.get(), nullptr);
    }

    static stage::Node* read() {
        designer::NodeLoaderLibrary* library = designer::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
        library->registerNodeLoader("MultilingualLabel", DesignerLoader<MultilingualLabel>::loader());
        library->registerNodeLoader("MultilingualButton", DesignerLoader<MultilingualButton>::loader());
        designer::DesignerReader* reader = designer::DesignerReader::create(library);
        return reader->readNodeGraphFromText(kLayout, "test/Texts");
    }

    // Gives null for an unknown name as well as for a node of another class. The helpers below use
    // the result without a check, so they need a name from the layout.
    template <typename Node>
    Node* node(const std::string& name) const {
        return dynamic_cast<Node*>(root_->getChildByName(name));
    }

    std::string labelText(const std::string& name) const { return node<MultilingualLabel>(name)->getString(); }
    std::string buttonText(const std::string& name) const {
        return node<MultilingualButton>(name)->getTitleText();
    }
    stage::Label* title(const std::string& name) const { return node<MultilingualButton>(name)->getTitleRenderer(); }

    // The size of the title's text at its current font size, without the area.
    static stage::Size textSize(const stage::Label* title) {
        // The title itself reports the area it is centred in, so its text is measured on a new
        // label with the same string, font and size but no fixed dimensions.
        stage::RefPtr<stage::Label> measure(
            stage::Label::createWithSystemFont(title->getString(), title->getFontName(), title->getFontSize()));
        return measure->getContentSize();
    }

    stage::StageTestKit kit_;
    MemoryStore store_{{{{kLanguageId, ""}, "0"}}};
    // Declared last and so released first: the nodes go while the store and the kit still exist.
    stage::RefPtr<stage::Node> root_;
};

TEST_F(MultilingualTextTest, DesignerLabelsAndButtonsShowTheirKeysTextAndAllFollowTheLanguage) {
    EXPECT_EQ(labelText("title"), "Bàn chơi");
    EXPECT_EQ(node<MultilingualLabel>("title")->getFontSize(), 18);
    EXPECT_EQ(labelText("greeting"), "Xin chao");
    EXPECT_EQ(buttonText("hello"), "Xin chao");
    // The button's own getText and the title it draws must agree.
    EXPECT_EQ(node<MultilingualButton>("hello")->getText(), "Xin chao");
    EXPECT_EQ(buttonText("long"), "Một tiêu đề rất dài cho một nút nhỏ");

    LanguageSwitcher::getInstance()->changeLanguage(Language::English);

    EXPECT_EQ(store_.stored(kLanguageId), "1");
    EXPECT_EQ(labelText("greeting"), "Hello");
    // This key has no English text, so the missing-key text is shown.
    EXPECT_EQ(labelText("title"), "{null}");
    EXPECT_EQ(buttonText("hello"), "Hello");
    EXPECT_EQ(buttonText("long"), "OK");
    // Nodes without a key read "null" without braces, also after the language has changed.
    EXPECT_EQ(node<MultilingualLabel>("keylessLabel")->getText(), "null");
    EXPECT_EQ(node<MultilingualButton>("keylessButton")->getText(), "null");
}

TEST_F(MultilingualTextTest, ANodeWithoutKeyWritesTheAssertionLineOnceLoaded) {
    int lines = 0;
    for (const auto& line : kit_.logLines()) {
        // rfind with position 0 is a prefix test: the line must begin with this text, not just
        // contain it.
        if (line.tag == stage::Log::AssertTag && line.priority == stage::Log::Error &&
            line.text.rfind("Classes/common/MultilingualText function:onNodeLoaded line:", 0) == 0) {
            ++lines;
        }
    }
    // One line for the label without a key and one for the button.
    EXPECT_EQ(lines, 2);
}

// For a 100 x 30 button the title's area is 90 x 30: nine tenths of the width but the full height,
// centred at (50, 15). The long text does not fit at 20 points and is shrunk, while the short one
// keeps its size.
TEST_F(MultilingualTextTest, AButtonTitleIsCentredInNinetyPercentOfTheButtonAndShrunkOnlyWhenTooLarge) {
    for (const char* name : {"long", "hello"}) {
        SCOPED_TRACE(name);
        stage::Label* label = title(name);
        EXPECT_EQ(label->getDimensions(), stage::Size(90, 30));
        EXPECT_EQ(label->getHorizontalAlignment(), stage::TextHAlignment::Center);
        EXPECT_EQ(label->getVerticalAlignment(), stage::TextVAlignment::Center);
        EXPECT_EQ(label->getPosition(), stage::Vec2(50, 15));
        EXPECT_LE(textSize(label).width, 90);
        EXPECT_LE(textSize(label).height, 30);
    }
    EXPECT_EQ(title("hello")->getFontSize(), kDesignerTitleSize);
    const float shrunk = title("long")->getFontSize();
    EXPECT_LT(shrunk, kDesignerTitleSize);
    // The upper bound of 90 alone would also accept a tiny font, so the width must stay above 80
    // as well.
    EXPECT_GT(textSize(title("long")).width, 80) << "shrunk further than needed";

    // Each new text is fitted from the designer's size again.
    LanguageSwitcher::getInstance()->changeLanguage(Language::English);
    // The English text is just "OK" and fits, so the size must return to 20 instead of staying at
    // the shrunk value.
    EXPECT_EQ(title("long")->getFontSize(), kDesignerTitleSize);
    EXPECT_EQ(title("long")->getDimensions(), stage::Size(90, 30));
    LanguageSwitcher::getInstance()->changeLanguage(Language::Vietnamese);
    // Exactly the earlier size: switching back and forth must not let the font drift smaller each
    // time.
    EXPECT_EQ(title("long")->getFontSize(), shrunk);
}

} // namespace
} // namespace dravlon
