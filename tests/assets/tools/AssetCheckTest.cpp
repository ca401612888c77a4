/*
 * Builds a miniature asset tree in the temporary folder, damages or extends it test by test, and
 * compares the exact problem messages that come back. Requirements are either written by hand as
 * kind, name and origin, or gathered from layout files by layoutRequirements, and both go through
 * the fixture's problems helper. Some problems need no requirement at all, such as dictionaries
 * that disagree or a sheet without its texture, so several tests pass an empty list. The starting
 * tree is free of problems, and each test therefore sees just what it caused.
 */
#include "assets/tools/AssetCheck.h"
#include "assets/tools/LayoutNames.h"
#include "assets/tools/SheetPacker.h"
#include "assets/tools/SheetPlist.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace assets {
namespace {

// Keys, each optionally with its text after a "=".
std::string dictionary(const std::vector<std::string>& entries) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (const std::string& entry : entries) {
        std::size_t equals = entry.find('=');
        // Splits at the first equals sign, so later ones stay in the text. "goal=Goal: points"
        // gives the key goal with the text "Goal: points", while a bare "player_name_0" gets "text
        // of player_name_0". That default holds no percent sign and so cannot upset the argument
        // count check. Nothing is escaped, so entries must not contain XML markup characters.
        std::string key = entry.substr(0, equals);
        std::string value = equals == std::string::npos ? "text of " + key : entry.substr(equals + 1);
        text += "<key>" + key + "</key><string>" + value + "</string>\n";
    }
    return text + "</dict>\n</plist>\n";
}

// A small built tree: one sheet with two frames, a sound, a font, two dictionaries.
class AssetCheckTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's trees.
        root_ = fs::temp_directory_path() / ("asset-check-test-" + std::to_string(::getpid()));
        for (const char* folder : {"sheets", "sound", "fonts", "configs/vi.lproj", "configs/en.lproj", "pictures",
                                   "scenes/common"}) {
            fs::create_directories(root_ / folder);
        }
        // Both 4 x 4 frames fit easily into one 64 x 64 sheet, so the first sheet holds them both.
        Sheet sheet = SheetPacker({.maxSize = 64}).pack({{"card-back-0.png", PngImage(4, 4)},
                                                          {"card-hilight.png", PngImage(4, 4)}}).at(0);
        sheet.texture.write((root_ / "sheets/pack-0.png").string());
        // The texture name written into the description must match the picture saved just above,
        // or the checker reports the texture as missing.
        write("sheets/pack-0.plist", writeSheetPlist(sheet, "pack-0.png"));
        // Empty files are enough for the sound and the font, since these tests depend on their
        // presence and not on their content.
        write("sound/win.mp3", "");
        write("fonts/Arial.ttf", "");
        writeDictionaries({"player_name_0"}, {"player_name_0"});
    }
    void TearDown() override { fs::remove_all(root_); }

    // The stream is a temporary, so the file is closed and complete when the call returns. An
    // existing file is replaced. The folder must already exist, as a stream does not create it.
    void write(const std::string& file, const std::string& text) { std::ofstream(root_ / file) << text; }
    void writeDictionaries(const std::vector<std::string>& vi, const std::vector<std::string>& en) {
        write("configs/vi.lproj/strings.plist", dictionary(vi));
        write("configs/en.lproj/strings.plist", dictionary(en));
    }
    // Makes a new AssetCheck on every call, so whatever a test has written to the tree beforehand
    // is taken into account.
    std::vector<std::string> problems(const std::vector<Requirement>& requirements) {
        BuiltAssets built{(root_ / "sheets").string(), (root_ / "sound").string(), (root_ / "fonts").string(),
                          (root_ / "configs").string(), {(root_ / "pictures").string()}};
        return AssetCheck(built).problems(requirements);
    }

    fs::path root_;
};

// A font may be asked for with or without its .ttf ending, and both forms are met by the same
// file.
TEST_F(AssetCheckTest, PassesWhenEveryNameIsBuilt) {
    EXPECT_THAT(problems({{"frame", "card-back-0.png", "t"}, {"frame", "card-hilight.png", "t"},
                          {"sound", "win.mp3", "t"}, {"font", "Arial", "t"}, {"font", "Arial.ttf", "t"},
                          {"text", "player_name_0", "t"}}),
                testing::IsEmpty());
}

TEST_F(AssetCheckTest, NamesEveryMissingAsset) {
    struct Case {
        Requirement missing;
        std::string problem;
    };
    const Case cases[] = {
        {{"frame", "card-back-9.png", "the table"}, "missing frame card-back-9.png (asked for by the table)"},
        {{"sound", "thua.mp3", "the audio"}, "missing sound thua.mp3 (asked for by the audio)"},
        {{"font", "MyriadPro-BoldCond.ttf", "a layout"}, "missing font MyriadPro-BoldCond.ttf (asked for by a layout)"},
        {{"text", "player_name_1", "the seats"}, "text key player_name_1 (asked for by the seats) is not in the vi dictionary"},
        {{"picture", "loadding.jpg", "the launch scene"}, "missing picture loadding.jpg (asked for by the launch scene)"},
        {{"model", "x.obj", "a list"}, "a list: unknown kind of asset model"},
    };
    // A requirement that is met goes in front of each missing one, to show that the checker
    // carries on past it. Contains is used because a case may give more than one message: a
    // missing text key, for example, is also reported for the en dictionary.
    for (const Case& c : cases) {
        EXPECT_THAT(problems({{"frame", "card-back-0.png", "t"}, c.missing}), testing::Contains(c.problem))
            << c.missing.name;
    }
}

// A sprite frame with a sheet is looked up in that sheet, and one without is looked up as a whole
// picture. card-hilight.png does exist in pack-0, yet it is reported because the layout asks for
// it in pack-3. The label's key is absent from both dictionaries and gives two messages, so the
// six requirements yield five problems: two are met and one counts twice.
TEST_F(AssetCheckTest, ChecksWhatTheLayoutsName) {
    write("pictures/loadding.jpg", "");
    write("scenes/common/InfoDialog.json", R"({"layout": 1, "root": {"type": "Node",
        "properties": [{"name": "font", "kind": "font", "value": "MyriadPro-BoldCond.ttf"}],
        "children": [
          {"type": "Sprite", "properties": [{"name": "frame", "kind": "spriteFrame",
                                             "value": {"sheet": "pack-0.plist", "file": "card-back-0.png"}}]},
          {"type": "Sprite", "properties": [{"name": "frame", "kind": "spriteFrame",
                                             "value": {"sheet": "pack-3.plist", "file": "card-hilight.png"}}]},
          {"type": "Sprite", "properties": [{"name": "frame", "kind": "spriteFrame", "value": {"file": "loadding.jpg"}}]},
          {"type": "Sprite", "properties": [{"name": "frame", "kind": "spriteFrame", "value": {"file": "bg.jpg"}}]},
          {"type": "MultilingualLabel", "custom": [{"name": "multilingual_key", "value": "info_dialog_ok"}]}]}})");
    std::vector<Requirement> named = layoutRequirements((root_ / "scenes").string());
    ASSERT_EQ(named.size(), 6u);
    // The origin is the layout's path relative to the folder passed in, which keeps messages
    // independent of where the tree lies.
    EXPECT_EQ(named[0].origin, "common/InfoDialog.json");
    EXPECT_THAT(problems(named),
                testing::UnorderedElementsAre(
                    "missing font MyriadPro-BoldCond.ttf (asked for by common/InfoDialog.json)",
                    "frame card-hilight.png (asked for by common/InfoDialog.json in pack-3.plist) names a sheet that is not built",
                    "missing picture bg.jpg (asked for by common/InfoDialog.json)",
                    "text key info_dialog_ok (asked for by common/InfoDialog.json) is not in the vi dictionary",
                    "text key info_dialog_ok (asked for by common/InfoDialog.json) is not in the en dictionary"));
}

// A child that has a file instead of a type refers to another layout. The name works with or
// without .json, so both forms of Seat find the same file under the picture search path, and the
// message for Gone shows the ending added.
TEST_F(AssetCheckTest, ChecksTheLayoutsThatALayoutReadsAsSubtrees) {
    fs::create_directories(root_ / "pictures/game");
    write("pictures/game/Seat.json", "{}");
    write("scenes/common/Table.json", R"({"layout": 1, "root": {"type": "Node", "children": [
        {"file": "game/Seat"}, {"file": "game/Seat.json"}, {"file": "game/Gone"}]}})");
    EXPECT_THAT(problems(layoutRequirements((root_ / "scenes").string())),
                testing::ElementsAre("missing layout game/Gone.json (asked for by common/Table.json)"));
}

// The keys are compared in both directions, so each side's extra key gets its own message even
// though no requirement mentions it.
TEST_F(AssetCheckTest, FailsWhenTheDictionariesDifferInKeys) {
    writeDictionaries({"player_name_0", "option_on"}, {"player_name_0", "option_off"});
    EXPECT_THAT(problems({}), testing::UnorderedElementsAre(
                                  "text key option_on is in the vi dictionary but not in the en one",
                                  "text key option_off is in the en dictionary but not in the vi one"));
}

// The Vietnamese goal has one single percent sign, which counts as an argument, and the English
// one has none. The doubled sign in share is the same in both languages and raises nothing.
TEST_F(AssetCheckTest, FailsWhenATranslationTakesAnotherNumberOfArguments) {
    writeDictionaries({"player_name_0", "goal=Mục tiêu: % điểm", "share=100%%"},
                      {"player_name_0", "goal=Goal: points", "share=100%%"});
    EXPECT_THAT(problems({}), testing::ElementsAre(
                                  "text key goal takes 0 arguments in the en dictionary but 1 in the vi one"));
}

TEST_F(AssetCheckTest, ReadsSheetsUpToTheFirstMissingOneLikeTheApp) {
    fs::copy_file(root_ / "sheets/pack-0.plist", root_ / "sheets/pack-2.plist");
    Sheet other = SheetPacker({.maxSize = 64}).pack({{"avatar-1.png", PngImage(4, 4)}}).at(0);
    // pack-1 does not exist, so reading stops there and avatar-1.png in pack-2 counts as missing.
    // The description names pack-0.png, a texture that exists, so pack-2 could not cause a message
    // about its texture if it were read.
    write("sheets/pack-2.plist", writeSheetPlist(other, "pack-0.png"));
    EXPECT_THAT(problems({{"frame", "avatar-1.png", "t"}}),
                testing::ElementsAre("missing frame avatar-1.png (asked for by t)"));
}

TEST_F(AssetCheckTest, ReportsAFrameInTwoSheetsAndAMissingTexture) {
    // Only the description of pack-1 is written, not its picture, and its single frame repeats a
    // name from pack-0. One file thus triggers both problems.
    write("sheets/pack-1.plist", writeSheetPlist(
        SheetPacker({.maxSize = 64}).pack({{"card-back-0.png", PngImage(4, 4)}}).at(0), "pack-1.png"));
    EXPECT_THAT(problems({}), testing::UnorderedElementsAre(
                                  "frame card-back-0.png is in pack-0.plist and pack-1.plist",
                                  "pack-1.plist: its texture pack-1.png is missing"));
}

}  // namespace
}  // namespace assets
