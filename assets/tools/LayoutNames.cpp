/*
 * Scans designer layouts and lists the frames, pictures, fonts, texts and further layouts they
 * refer to, as requirements for AssetCheck. layoutRequirements finds and parses the files, and
 * collectNode walks each node tree from its root, appending to one list in document order. Nothing
 * is looked up here, and a name used twice is listed twice, each time with its own origin.
 */
#include "assets/tools/LayoutNames.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using nlohmann::json;

namespace assets {
namespace {

// Treats a missing key and a value that is not a string alike, as an empty text, so callers need
// only one test.
std::string text(const json& node, const char* key) {
    auto found = node.find(key);
    return found != node.end() && found->is_string() ? found->get<std::string>() : std::string();
}

void collectProperty(const json& property, const std::string& origin, std::vector<Requirement>& out) {
    std::string kind = text(property, "kind");
    const json& value = property.value("value", json());
    if (kind == "spriteFrame" && value.is_object()) {
        std::string file = text(value, "file"), sheet = text(value, "sheet");
        // Without a sheet the file is a whole picture on the search paths; with one it is a frame,
        // and the sheet goes along so that AssetCheck can test that it was built.
        if (!file.empty()) out.push_back({sheet.empty() ? "picture" : "frame", file, origin, sheet});
    } else if (kind == "font" && value.is_string() && !value.get<std::string>().empty()) {
        out.push_back({"font", value.get<std::string>(), origin, ""});
    }
}

// A node that reads another layout as its subtree names it without ".json".
std::string layoutFile(const std::string& name) {
    // Both spellings end up the same: "seat" and "seat.json" give "seat.json". The length test
    // also keeps the subtraction from going below zero.
    const bool hasExtension = name.size() > 5 && name.compare(name.size() - 5, 5, ".json") == 0;
    return hasExtension ? name : name + ".json";
}

void collectNode(const json& node, const std::string& origin, std::vector<Requirement>& out) {
    // This also covers a layout without a root, for which the caller passes a null value.
    if (!node.is_object()) return;
    // The other layout is only named, not opened; if it lies in the scanned folder, it is read
    // there as a file of its own.
    if (std::string file = text(node, "file"); !file.empty()) out.push_back({"layout", layoutFile(file), origin, ""});
    for (const json& property : node.value("properties", json::array())) {
        if (property.is_object()) collectProperty(property, origin, out);
    }
    for (const json& custom : node.value("custom", json::array())) {
        if (custom.is_object() && text(custom, "name") == "multilingual_key" && !text(custom, "value").empty()) {
            out.push_back({"text", text(custom, "value"), origin, ""});
        }
    }
    for (const json& child : node.value("children", json::array())) collectNode(child, origin, out);
}

}  // namespace

std::vector<Requirement> layoutRequirements(const std::string& folder) {
    std::vector<fs::path> layouts;
    if (fs::is_directory(folder)) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file() && entry.path().extension() == ".json") layouts.push_back(entry.path());
        }
    }
    // Directory iteration has no fixed order, so sorting keeps the list, and the messages made
    // from it, the same from run to run.
    std::sort(layouts.begin(), layouts.end());
    std::vector<Requirement> out;
    for (const fs::path& layout : layouts) {
        std::ifstream in(layout);
        // The last argument turns exceptions off, so a syntax error gives a discarded value, which
        // the next line skips.
        json document = json::parse(in, nullptr, false);
        if (document.is_discarded() || !document.is_object()) continue;
        collectNode(document.value("root", json()), fs::relative(layout, folder).string(), out);
    }
    return out;
}

}  // namespace assets
