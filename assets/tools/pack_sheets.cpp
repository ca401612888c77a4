// pack_sheets --out DIR [--max 2048] [--padding 2] [--stamp FILE] FRAME_DIR...
// Packs every .png of the frame folders (named as the frame) into
// DIR/pack-0.png + DIR/pack-0.plist, pack-1..., and removes older sheets beyond the last.
#include "assets/tools/SheetPacker.h"
#include "assets/tools/SheetPlist.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<assets::SourceFrame> readFrames(const std::vector<std::string>& folders) {
    std::vector<fs::path> files;
    for (const std::string& folder : folders) {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            if (entry.is_regular_file() && entry.path().extension() == ".png") {
                files.push_back(entry.path());
            }
        }
    }
    // Directory iteration has no defined order, so sorting by full path hands the packer the same
    // sequence for the same files on each run.
    std::sort(files.begin(), files.end());
    std::vector<assets::SourceFrame> frames;
    for (const fs::path& file : files) {
        frames.push_back({file.filename().string(), assets::PngImage::read(file.string())});
    }
    return frames;
}

// Stops at the first number for which neither file exists. If the last run left pack-0 to pack-2
// and this one made one sheet, it starts at 1, removes pack-1 and pack-2 and ends at 3.
void removeSheetsFrom(const fs::path& out, std::size_t first) {
    for (std::size_t n = first;; ++n) {
        fs::path base = out / ("pack-" + std::to_string(n));
        // The single | runs both removals; with || the plist would stay behind whenever the png
        // was removed.
        bool removed = fs::remove(base.string() + ".png") | fs::remove(base.string() + ".plist");
        if (!removed) return;
    }
}

}  // namespace

int main(int argc, char** argv) {
    assets::PackOptions options;
    std::string out, stamp;
    std::vector<std::string> folders;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--out" && i + 1 < argc) out = argv[++i];
        else if (arg == "--max" && i + 1 < argc) options.maxSize = std::stoi(argv[++i]);
        else if (arg == "--padding" && i + 1 < argc) options.padding = std::stoi(argv[++i]);
        else if (arg == "--stamp" && i + 1 < argc) stamp = argv[++i];
        else folders.push_back(arg);
    }
    if (out.empty() || folders.empty()) {
        std::cerr << "usage: pack_sheets --out DIR [--max N] [--padding N] [--stamp FILE] FRAME_DIR...\n";
        return 2;
    }
    try {
        // All frames are read and packed before the first write, so an unreadable picture leaves
        // the earlier sheets as they were.
        std::vector<assets::Sheet> sheets = assets::SheetPacker(options).pack(readFrames(folders));
        fs::create_directories(out);
        for (std::size_t n = 0; n < sheets.size(); ++n) {
            std::string base = "pack-" + std::to_string(n);
            sheets[n].texture.write((fs::path(out) / (base + ".png")).string());
            // The plist receives the texture's bare file name, without the output folder.
            std::ofstream((fs::path(out) / (base + ".plist")).string()) << assets::writeSheetPlist(sheets[n], base + ".png");
        }
        removeSheetsFrom(out, sheets.size());
        // Written last, so an exception in any step before it leaves the stamp as it was.
        if (!stamp.empty()) {
            std::ofstream(stamp) << sheets.size() << " sheets\n";
        }
    } catch (const std::exception& error) {
        std::cerr << "pack_sheets: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
