#pragma once

#include "assets/tools/AssetCheck.h"

#include <vector>

namespace assets {

// Every name that the app's code builds or spells out and asks the assets for:
// card frames (from the same functions that name the generated pictures), the emotion
// pictures (from the app's emotion registry), the sound files, the fonts the code sets and
// the text keys it uses.
std::vector<Requirement> requiredByCode();

}  // namespace assets
