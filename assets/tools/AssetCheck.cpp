/*
 * Compares the built game assets with the names that are asked for and returns each mismatch as
 * one line of text. AssetCheck::problems first loads the numbered sprite sheets and the text
 * dictionaries, which puts the faults found in the assets themselves on one shared list, and then
 * looks up each requirement in those maps or on the disk. A sheet or dictionary whose reader
 * throws becomes a line on that list and the check goes on, so one run reports as much as it can.
 * readRequirements throws instead, since without its list there is nothing to compare.
 */
#include "assets/tools/AssetCheck.h"

#include "assets/tools/SheetPlist.h"
#include "assets/tools/StringsPlist.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace assets {
namespace {

// Each entry names a folder, so "vi" is read from vi.lproj/strings.plist. A language added here
// joins the key, argument and requirement checks with no other change.
const char* const kLanguages[] = {"vi", "en"};

// Frame names of the sheets pack-0, pack-1, ... up to the first one missing,
// as the app loads them.
std::map<std::string, std::string> sheetFrames(const std::string& folder, std::vector<std::string>& problems) {
    std::map<std::string, std::string> sheetOf;
    // The loop has no upper bound and ends at the first number without a file: with pack-0, pack-1
    // and pack-3 on disk, pack-3 is not read and its frames count as missing.
    for (int n = 0;; ++n) {
        std::string sheet = "pack-" + std::to_string(n) + ".plist";
        fs::path path = fs::path(folder) / sheet;
        if (!fs::exists(path)) break;
        // The try sits inside the loop so that a sheet that does not read costs one line and the
        // next number is still tried. The frames of such a sheet stay out of the map, so those
        // that are required are reported as missing too.
        try {
            SheetDescription description = readSheetPlist(path.string());
            if (!fs::exists(fs::path(folder) / description.textureFileName)) {
                problems.push_back(sheet + ": its texture " + description.textureFileName + " is missing");
            }
            for (const PlacedFrame& frame : description.frames) {
                // emplace keeps the entry that is already there, so a frame found twice stays
                // filed under its first sheet, and at->second names that sheet in the message.
                auto [at, added] = sheetOf.emplace(frame.name, sheet);
                if (!added) problems.push_back("frame " + frame.name + " is in " + at->second + " and " + sheet);
            }
        } catch (const std::exception& error) {
            problems.push_back(error.what());
        }
    }
    return sheetOf;
}

bool picturePresent(const std::vector<std::string>& searchPaths, const std::string& name) {
    return std::any_of(searchPaths.begin(), searchPaths.end(),
                       [&](const std::string& path) { return fs::is_regular_file(fs::path(path) / name); });
}

std::map<std::string, std::map<std::string, std::string>> dictionaries(const std::string& folder,
                                                                        std::vector<std::string>& problems) {
    std::map<std::string, std::map<std::string, std::string>> result;
    for (const char* language : kLanguages) {
        fs::path path = fs::path(folder) / (std::string(language) + ".lproj") / "strings.plist";
        try {
            // The right side of an assignment is evaluated first, so when the reader throws, no
            // empty dictionary is left under this language. The later checks then skip it instead
            // of reporting every key as absent.
            result[language] = readStringsPlist(path.string());
        } catch (const std::exception& error) {
            problems.push_back(error.what());
        }
    }
    return result;
}

// The "%" that take an argument ("%%" is a literal "%").
int argumentCount(const std::string& text) {
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') continue;
        // Stepping over the second sign keeps it from being counted itself: "%d of %d, 100%%"
        // gives 2, and "%%%d" gives 1. A single "%" at the very end counts as an argument.
        if (i + 1 < text.size() && text[i + 1] == '%') ++i;
        else ++count;
    }
    return count;
}

void compareArguments(const std::map<std::string, std::map<std::string, std::string>>& texts,
                      std::vector<std::string>& problems) {
    // With fewer than two dictionaries read there is no pair to compare, and begin() of an empty
    // map must not be dereferenced.
    if (texts.size() < 2) return;
    // The map is sorted by language, so "en" is the reference when both were read, and "vi" is
    // measured against it.
    const auto& [firstLanguage, first] = *texts.begin();
    for (const auto& [language, dictionary] : texts) {
        if (language == firstLanguage) continue;
        for (const auto& [key, text] : dictionary) {
            auto other = first.find(key);
            // A key that the reference lacks is left to compareKeys. Only the number of arguments
            // is compared, not their types or order.
            if (other != first.end() && argumentCount(text) != argumentCount(other->second)) {
                problems.push_back("text key " + key + " takes " + std::to_string(argumentCount(other->second)) +
                                   " arguments in the " + firstLanguage + " dictionary but " +
                                   std::to_string(argumentCount(text)) + " in the " + language + " one");
            }
        }
    }
}

void compareKeys(const std::map<std::string, std::map<std::string, std::string>>& texts,
                 std::vector<std::string>& problems) {
    for (const auto& [language, dictionary] : texts) {
        // Each pair is visited in both directions, because a pass over one dictionary finds only
        // the keys that the other one lacks.
        for (const auto& [otherLanguage, other] : texts) {
            if (language == otherLanguage) continue;
            for (const auto& [key, text] : dictionary) {
                if (!other.contains(key)) {
                    problems.push_back("text key " + key + " is in the " + language + " dictionary but not in the " +
                                       otherLanguage + " one");
                }
            }
        }
    }
}

// A font may be asked for by its full file name or without the extension: "Arial" is satisfied by
// a file Arial or by Arial.ttf.
bool fontPresent(const std::string& folder, const std::string& name) {
    return fs::is_regular_file(fs::path(folder) / name) || fs::is_regular_file(fs::path(folder) / (name + ".ttf"));
}

}  // namespace

std::vector<Requirement> readRequirements(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot read");
    std::vector<Requirement> requirements;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        // Only the first blank separates the two fields, so "picture my table.jpg" gives the kind
        // "picture" and the name "my table.jpg".
        std::size_t blank = line.find(' ');
        if (blank == std::string::npos) throw std::runtime_error(path + ": not \"kind name\": " + line);
        // The origin is the list's bare file name, which later shows up in the messages, and the
        // empty sheet lets a frame be in any sheet.
        requirements.push_back({line.substr(0, blank), line.substr(blank + 1), fs::path(path).filename().string(), ""});
    }
    return requirements;
}

std::vector<std::string> AssetCheck::problems(const std::vector<Requirement>& requirements) const {
    std::vector<std::string> found;
    std::map<std::string, std::string> frames = sheetFrames(built_.sheets, found);
    auto texts = dictionaries(built_.texts, found);
    compareKeys(texts, found);
    compareArguments(texts, found);
    for (const Requirement& r : requirements) {
        bool present = true;
        if (r.kind == "frame") {
            auto frame = frames.find(r.name);
            present = frame != frames.end();
            // The app loads every numbered sheet before any layout, so a frame may land in any of
            // them as the packer places it; the sheet a layout names must be one of them.
            const bool sheetBuilt = r.sheet.empty() || std::any_of(frames.begin(), frames.end(), [&r](const auto& each) {
                                        return each.second == r.sheet;
                                    });
            // A sheet counts as built when at least one frame is filed under it. A frame that is
            // missing altogether gets only the "missing" line further down, not this one as well.
            if (present && !sheetBuilt) {
                found.push_back("frame " + r.name + " (asked for by " + r.origin + " in " + r.sheet +
                                ") names a sheet that is not built");
            }
        } else if (r.kind == "picture" || r.kind == "layout") present = picturePresent(built_.searchPaths, r.name);
        else if (r.kind == "sound") present = fs::is_regular_file(fs::path(built_.sounds) / r.name);
        else if (r.kind == "font") present = fontPresent(built_.fonts, r.name);
        else if (r.kind == "text") {
            // A text gets one line for each dictionary that lacks it, so it skips the common
            // message at the end of the loop.
            for (const auto& [language, dictionary] : texts) {
                if (!dictionary.contains(r.name)) {
                    found.push_back("text key " + r.name + " (asked for by " + r.origin + ") is not in the " +
                                    language + " dictionary");
                }
            }
            continue;
        } else {
            // An unknown kind, such as a typing error in a list, is reported so that the
            // requirement does not pass unchecked.
            found.push_back(r.origin + ": unknown kind of asset " + r.kind);
            continue;
        }
        if (!present) found.push_back("missing " + r.kind + " " + r.name + " (asked for by " + r.origin + ")");
    }
    return found;
}

}  // namespace assets
