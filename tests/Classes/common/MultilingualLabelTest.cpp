/*
 * Reads a small layout with three labels through the designer reader and checks that the two with
 * a key show its text, then follow a language change. It covers the path from
 * MultilingualLabelLoader and the "multilingual_key" property to the string that is drawn. The
 * third label has no key and is there for the line it logs.
 */
#include <gtest/gtest.h>

#include <string>

#include "Classes/common/LanguageSwitcher.h"
#include "Classes/common/MultilingualLabel.h"
#include "Classes/common/MultilingualLabelLoader.h"
#include "platform/designer/DesignerReader.h"
#include "platform/designer/NodeLoaderLibrary.h"
#include "platform/stage/FileUtils.h"
#include "platform/stage/Log.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/testkit/StageTestKit.h"
#include "tests/Classes/common/MemoryStore.h"

namespace dravlon {
namespace {

constexpr unsigned kLanguageId = 14;

const char* const kLayout = R"({"layout": 1, "root": {"type": "Node", "children": [
    {"type": "MultilingualLabel", "properties": [{"name": "name", "kind": "string", "value": "title"}],
     "custom": [{"name": "multilingual_key", "value": "test_designer"}]},
    {"type": "MultilingualLabel", "properties": [{"name": "name", "kind": "string", "value": "greeting"}],
     "custom": [{"name": "multilingual_key", "value": "test_greeting"}]},
    {"type": "MultilingualLabel", "properties": [{"name": "name", "kind": "string", "value": "keyless"}]}]}})";

class MultilingualLabelTest : public ::testing::Test {
protected:
    void SetUp() override {
        stage::FileUtils::getInstance()->addSearchPath(DRAVLON_TEST_RESOURCES, true);
        LanguageSwitcher::getInstance()->initialize();
    }

    // The label's loader has to be registered before the text is read, as the reader finds loaders
    // by the type name in the layout.
    stage::Node* read() {
        designer::NodeLoaderLibrary* library = designer::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
        library->registerNodeLoader("MultilingualLabel", MultilingualLabelLoader::loader());
        designer::DesignerReader* reader = designer::DesignerReader::create(library);
        return reader->readNodeGraphFromText(kLayout, "test/Texts");
    }

    // The cast is unchecked and the result is used at once, so the name must be that of a label
    // directly under the root.
    static std::string textOf(stage::Node* root, const std::string& name) {
        return static_cast<MultilingualLabel*>(root->getChildByName(name))->getString();
    }

    stage::StageTestKit kit_;
    MemoryStore store_{{{{kLanguageId, ""}, "0"}}};
};

TEST_F(MultilingualLabelTest, DesignerLabelsShowTheirKeysTextAndFollowTheLanguage) {
    stage::RefPtr<stage::Node> root(read());
    ASSERT_NE(root.get(), nullptr);
    EXPECT_EQ(textOf(root.get(), "title"), "Bàn chơi");
    EXPECT_EQ(textOf(root.get(), "greeting"), "Xin chao");
    // Written for the label without a key.
    EXPECT_TRUE(kit_.logContains("onNodeLoaded"));

    LanguageSwitcher::getInstance()->changeLanguage(Language::English);
    EXPECT_EQ(textOf(root.get(), "greeting"), "Hello");
    // The key "test_designer" has no English text in the test resources, so the label shows the
    // missing-key text instead of keeping the Vietnamese one.
    EXPECT_EQ(textOf(root.get(), "title"), "{null}");
    EXPECT_EQ(store_.stored(kLanguageId), "1");
}

} // namespace
} // namespace dravlon
