#pragma once

#include "assets/tools/AssetCheck.h"

#include <string>
#include <vector>

namespace assets {

// The names that the designer layouts (".json" files under a folder) ask for:
// every "spriteFrame" property (a frame of the sheets, or with no sheet a whole
// picture), every "font" property, every "multilingual_key" custom
// property (a text key), and every layout a node reads as its subtree ("file"). The origin of each is the layout's path in the folder.
// A layout that does not parse is left to its own read check.
std::vector<Requirement> layoutRequirements(const std::string& folder);

}  // namespace assets
