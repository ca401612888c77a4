// check_assets --sheets DIR --sounds DIR --fonts DIR --texts DIR [--layouts DIR]
//              [--search-path DIR]... [--stamp FILE] REQUIREMENTS...
// Fails (exit 1, one line per problem) when a name that code or a layout asks
// for is not among the built assets, or when the dictionaries differ in keys.
#include "assets/tools/AssetCheck.h"
#include "assets/tools/LayoutNames.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    assets::BuiltAssets built;
    std::string stamp, layouts;
    std::vector<std::string> lists;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool hasValue = i + 1 < argc;
        if (arg == "--sheets" && hasValue) built.sheets = argv[++i];
        else if (arg == "--sounds" && hasValue) built.sounds = argv[++i];
        else if (arg == "--fonts" && hasValue) built.fonts = argv[++i];
        else if (arg == "--texts" && hasValue) built.texts = argv[++i];
        else if (arg == "--layouts" && hasValue) layouts = argv[++i];
        else if (arg == "--search-path" && hasValue) built.searchPaths.push_back(argv[++i]);
        else if (arg == "--stamp" && hasValue) stamp = argv[++i];
        else lists.push_back(arg);
    }
    try {
        std::vector<assets::Requirement> requirements;
        for (const std::string& list : lists) {
            for (assets::Requirement& r : assets::readRequirements(list)) requirements.push_back(std::move(r));
        }
        if (!layouts.empty()) {
            for (assets::Requirement& r : assets::layoutRequirements(layouts)) requirements.push_back(std::move(r));
        }
        std::vector<std::string> problems = assets::AssetCheck(built).problems(requirements);
        for (const std::string& problem : problems) std::cerr << "asset check: " << problem << "\n";
        if (!problems.empty()) return 1;
        if (!stamp.empty()) std::ofstream(stamp) << requirements.size() << " names present\n";
    } catch (const std::exception& error) {
        std::cerr << "asset check: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
