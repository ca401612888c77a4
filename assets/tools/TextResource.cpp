/*
 * Chooses a parser by the file's extension and turns its failure into a message that starts with
 * the path, so a caller tests a string and needs no handler for parse errors.
 */
#include "assets/tools/TextResource.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <filesystem>
#include <fstream>

namespace assets {

std::string textResourceProblem(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    if (extension == ".json") {
        // A file that cannot be opened yields no text, which is a parse error too, so it is
        // reported below.
        std::ifstream in(path);
        try {
            nlohmann::json parsed = nlohmann::json::parse(in);
            (void)parsed;
        } catch (const nlohmann::json::exception& error) {
            return path + ": " + error.what();
        }
    } else if (extension == ".plist") {
        pugi::xml_document document;
        pugi::xml_parse_result parsed = document.load_file(path.c_str());
        if (!parsed) return path + ": " + parsed.description() + " at byte " + std::to_string(parsed.offset);
        if (!document.child("plist")) return path + ": no plist root";
    }
    return "";
}

}  // namespace assets
