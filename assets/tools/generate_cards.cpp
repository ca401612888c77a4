// generate_cards --templates DIR --out DIR [--stamp FILE]
// Writes the SVG of every card face and back into DIR. A file whose text did not
// change is left alone, so that only changed pictures are rasterised again.
#include "assets/tools/CardFaceGenerator.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

bool sameText(const fs::path& file, const std::string& text) {
    std::ifstream in(file);
    if (!in) return false;
    std::ostringstream old;
    old << in.rdbuf();
    return old.str() == text;
}

}  // namespace

int main(int argc, char** argv) {
    std::string templates, out, stamp;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string arg = argv[i];
        if (arg == "--templates") templates = argv[i + 1];
        else if (arg == "--out") out = argv[i + 1];
        else if (arg == "--stamp") stamp = argv[i + 1];
    }
    if (templates.empty() || out.empty()) {
        std::cerr << "usage: generate_cards --templates DIR --out DIR [--stamp FILE]\n";
        return 2;
    }
    try {
        std::map<std::string, std::string> pictures = assets::CardFaceGenerator(templates).generate();
        fs::create_directories(out);
        for (const auto& [name, text] : pictures) {
            fs::path file = fs::path(out) / name;
            if (!sameText(file, text)) std::ofstream(file) << text;
        }
        for (const fs::directory_entry& entry : fs::directory_iterator(out)) {
            if (!pictures.contains(entry.path().filename().string())) fs::remove(entry.path());
        }
        if (!stamp.empty()) std::ofstream(stamp) << pictures.size() << " pictures\n";
    } catch (const std::exception& error) {
        std::cerr << "generate_cards: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
