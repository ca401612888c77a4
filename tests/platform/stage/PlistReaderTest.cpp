/*
 * Checks the property list reader on a document with every supported kind of value, on broken or
 * mismatched input, on deep nesting and through the file utilities. Bad input has to give an empty
 * result and a log line naming the source, so the tests pass a distinct name each time and search
 * the kit's log for it.
 */
#include "platform/stage/PlistReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/stage/FileUtils.h"
#include "platform/stage/testkit/StageTestKit.h"

namespace stage {
namespace {

constexpr const char* Dictionary = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
  <key>player_name_0</key><string>Lan &amp; Minh</string>
  <key>count</key><integer>-12</integer>
  <key>huge</key><integer>99999999999</integer>
  <key>scale</key><real>0.75</real>
  <key>on</key><true/>
  <key>off</key><false/>
  <key>frames</key>
  <array>
    <dict><key>x</key><integer>1</integer></dict>
    <string>b</string>
  </array>
  <key>empty</key><dict/>
</dict>
</plist>)";

TEST(PlistReaderTest, ReadsEveryKindOfValue) {
  const ValueMap map = PlistReader::readDictionary(Dictionary, "test");
  EXPECT_EQ(map.at("player_name_0"), Value("Lan & Minh"));
  EXPECT_EQ(map.at("count"), Value(-12));
  // Beyond the 32-bit integer range, so the value arrives as a floating-point number, although its
  // tag says integer.
  EXPECT_EQ(map.at("huge"), Value(99999999999.0));
  EXPECT_EQ(map.at("scale"), Value(0.75));
  EXPECT_EQ(map.at("on"), Value(true));
  EXPECT_EQ(map.at("off"), Value(false));
  EXPECT_EQ(map.at("frames").getDescription(), R"([{"x":1},"b"])");
  EXPECT_TRUE(map.at("empty").asValueMap().empty());
}

TEST(PlistReaderTest, BrokenOrMismatchedDocumentsGiveEmptyResultsAndALogLine) {
  StageTestKit kit;
  EXPECT_TRUE(PlistReader::readDictionary("<plist><dict><key>a</key>", "broken.plist").empty());
  EXPECT_TRUE(kit.logContains("broken.plist"));
  // This document is well formed, but its root is a dictionary, so reading it as an array fails on
  // the kind and not on the syntax.
  EXPECT_TRUE(PlistReader::readArray(Dictionary, "dict.plist").empty());
  EXPECT_TRUE(kit.logContains("dict.plist is not an array"));
}

TEST(PlistReaderTest, NestingDeeperThanTheBoundGivesAnEmptyResultAndALogLine) {
  StageTestKit kit;
  // Wraps one value in the given number of arrays: two levels give an array holding an array
  // holding true.
  const auto nested = [](unsigned levels) {
    std::string xml = "<plist>";
    for (unsigned i = 0; i < levels; ++i) xml += "<array>";
    xml += "<true/>";
    for (unsigned i = 0; i < levels; ++i) xml += "</array>";
    return xml + "</plist>";
  };
  // The bound itself is still accepted. The size is 1 because the outermost array holds just the
  // next one.
  EXPECT_EQ(PlistReader::readArray(nested(PlistReader::MaxDepth), "fits.plist").size(), 1u);
  EXPECT_FALSE(kit.logContains("fits.plist"));
  EXPECT_TRUE(PlistReader::readArray(nested(10000), "deep.plist").empty());
  // The message spells out the bound, so changing MaxDepth means changing this text as well.
  EXPECT_TRUE(kit.logContains("deep.plist nests deeper than 64 levels"));
}

TEST(PlistReaderTest, FileUtilsReadsPlistFilesFromTheSearchPaths) {
  StageTestKit kit;
  const auto root = std::filesystem::temp_directory_path() / ("stage-plist-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "configs/en.lproj");
  std::ofstream(root / "configs/en.lproj/strings.plist") << Dictionary;
  FileUtils::getInstance()->setDefaultResourceRootPath(root.string());
  const ValueMap map = FileUtils::getInstance()->getValueMapFromFile("configs/en.lproj/strings.plist");
  EXPECT_EQ(map.at("count").asInt(), -12);
  // A missing file gives an empty map, just as an unreadable document does.
  EXPECT_TRUE(FileUtils::getInstance()->getValueMapFromFile("configs/vi.lproj/strings.plist").empty());
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace stage
