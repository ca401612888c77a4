#pragma once

#include <string>

#include "platform/stage/Director.h"
#include "platform/stage/FileUtils.h"
#include "platform/stage/gl/SpriteFrameCache.h"

namespace dravlon {

// The resources of this build as the app finds them: content scale 2, the layouts, sheets, fonts
// and pictures on the search paths, and the numbered sprite sheets up to the first one missing.
inline void useBuiltResources() {
    stage::Director::getInstance()->setContentScaleFactor(2);
    const std::string resources = DRAVLON_RESOURCES_DIR;
    for (const char* folder : {"/Resources-gen/scenes/", "/Resources-gen/auto/", "/Resources-gen/fonts/",
                               "/Resources-main/", "/Resources-main/iphonehd/"}) {
        stage::FileUtils::getInstance()->addSearchPath(resources + folder);
    }
    for (int n = 0;; ++n) {
        const std::string sheet = "pack-" + std::to_string(n) + ".plist";
        if (stage::FileUtils::getInstance()->fullPathForFilename(sheet).empty()) {
            break;
        }
        stage::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    }
}

} // namespace dravlon
