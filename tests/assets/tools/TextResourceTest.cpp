/*
 * Writes small hand-made files and checks that an empty problem text is returned for the readable
 * ones and a message for the broken ones.
 */
#include "assets/tools/TextResource.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace assets {
namespace {

TEST(TextResource, AHandWrittenLayoutOrListMustRead) {
    struct Case {
        const char* file;
        const char* text;
        bool readable;
    };
    // The file's ending decides how strictly it is read. JSON and plist files must be well formed,
    // and a plist also needs its plist root element, so a lone dict is refused. The atlas text is
    // accepted as it stands.
    const Case cases[] = {
        {"layout.json", R"({"type": "Node", "children": []})", true},
        {"layout.json", R"({"type": "Node", "children": [})", false},
        {"fire.plist", "<plist version=\"1.0\"><dict/></plist>", true},
        {"fire.plist", "<plist version=\"1.0\"><dict></plist>", false},
        {"fire.plist", "<dict/>", false},
        {"page.atlas", "anything { at all", true},
    };
    auto folder = std::filesystem::temp_directory_path() / ("text-resource-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    for (const Case& c : cases) {
        std::string path = (folder / c.file).string();
        // Cases with the same file name overwrite one another, and each is checked before the next
        // is written.
        std::ofstream(path) << c.text;
        EXPECT_EQ(textResourceProblem(path).empty(), c.readable) << c.file << ": " << c.text;
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace assets
