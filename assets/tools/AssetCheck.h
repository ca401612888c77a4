#pragma once

#include <string>
#include <vector>

namespace assets {

// A name that the code or a layout asks for. Kinds: "frame" (a sprite frame of
// the sheets), "picture" (a whole picture on the search paths), "sound" (a file
// of the sound folder), "font" (a font file or an alias of the font folder),
// "text" (a key of both text dictionaries), "layout" (a designer layout on the search paths).
struct Requirement {
    std::string kind;
    std::string name;
    std::string origin;  // who asks for it, for the message
    std::string sheet{};  // a frame that must be in this very sheet ("pack-0.plist"); empty: in any
};

struct BuiltAssets {
    std::string sheets;  // folder of pack-N.plist and pack-N.png
    std::string sounds;
    std::string fonts;
    std::string texts;   // folder holding vi.lproj/strings.plist and en.lproj/strings.plist
    std::vector<std::string> searchPaths;  // where whole pictures are looked for
};

// Reads a list of "kind name" lines ("#" starts a comment line).
std::vector<Requirement> readRequirements(const std::string& path);  // throws std::runtime_error

// Compares what was built with what is asked for. Every problem is one line:
// a missing frame, sound, font or text key, a key that only one dictionary
// has, a text whose two languages take a different number of "%" arguments,
// a sheet that does not read, a frame in two sheets.
class AssetCheck {
public:
    explicit AssetCheck(BuiltAssets built) : built_(std::move(built)) {}

    std::vector<std::string> problems(const std::vector<Requirement>& requirements) const;

private:
    BuiltAssets built_;
};

}  // namespace assets
