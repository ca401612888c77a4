/*
 * Works in two steps that depend only on their arguments: a setting and two sizes give a package,
 * and the package gives its content scale and folders.
 */
#include "Classes/components/web/ResourcesPackage.h"

#include <algorithm>

namespace dravlon {

ResourcesPackageInfo ResourcesPackageInfo::of(ResourcesPackage package) {
    switch (package) {
    case ResourcesPackage::Large:
        return {4.0f, "Resources-main/ipadhd", {"ipadhd", "resources-ipadhd"}};
    case ResourcesPackage::Medium:
        return {2.0f, "Resources-main/iphonehd", {"iphonehd", "resources-iphonehd"}};
    case ResourcesPackage::Small:
        // Leaves the switch so that the return below serves Small as well as a number outside the
        // enumeration.
        break;
    }
    return {1.0f, "Resources-main/iphone", {"iphone", "resources-iphone"}};
}

ResourcesPackage chooseResourcesPackage(int screenSizeSetting, const stage::Size& frameSize,
                                        const stage::Size& designResolution) {
    switch (screenSizeSetting) {
    case 0: {
        // The tighter side decides. For a 480 by 320 design, a 1920 by 1080 frame gives 4 and
        // 3.375, so 3.375 and Large; 1280 by 720 gives 2.25 and Medium. Both design sides must be
        // above zero.
        const float ratio = std::min(frameSize.width / designResolution.width,
                                     frameSize.height / designResolution.height);
        if (ratio >= 3.0f) {
            return ResourcesPackage::Large;
        }
        return ratio >= 1.5f ? ResourcesPackage::Medium : ResourcesPackage::Small;
    }
    case 2:
        return ResourcesPackage::Medium;
    case 3:
        return ResourcesPackage::Large;
    default:
        return ResourcesPackage::Small;
    }
}

} // namespace dravlon
