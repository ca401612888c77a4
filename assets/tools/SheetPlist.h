#pragma once

#include "assets/tools/SheetPacker.h"

#include <string>
#include <vector>

namespace assets {

// What a sheet's property list says (the format is described in assets/README.md).
struct SheetDescription {
    std::string textureFileName;
    int width = 0;
    int height = 0;
    std::vector<PlacedFrame> frames;  // in the order of the file (name order)
};

std::string writeSheetPlist(const Sheet& sheet, const std::string& textureFileName);

// Throws std::runtime_error naming the file and what is wrong with it.
SheetDescription readSheetPlist(const std::string& path);

}  // namespace assets
