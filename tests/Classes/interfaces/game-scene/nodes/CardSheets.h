#pragma once

#include <string>

#include "platform/stage/Director.h"
#include "platform/stage/FileUtils.h"
#include "platform/stage/gl/SpriteFrameCache.h"

namespace dravlon::testing {

// Loads the built sheets as the app does at start (pack-0, pack-1, ... up to the first one
// missing), at the app's content scale 2, so that a card is 60 x 84 points. The number of
// sheets loaded.
inline int loadCardSheets() {
    stage::Director::getInstance()->setContentScaleFactor(2);
    stage::FileUtils::getInstance()->addSearchPath(std::string(DRAVLON_RESOURCES_DIR) + "/Resources-gen/auto/");
    int sheets = 0;
    for (;; ++sheets) {
        const std::string sheet = "pack-" + std::to_string(sheets) + ".plist";
        if (stage::FileUtils::getInstance()->fullPathForFilename(sheet).empty() ||
            !stage::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet)) {
            return sheets;
        }
    }
}

} // namespace dravlon::testing
