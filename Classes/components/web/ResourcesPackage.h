#pragma once

#include <string>
#include <vector>

#include "platform/stage/Size.h"

namespace dravlon {

// The three sets of pictures the app ships, by the density they are drawn for.
enum class ResourcesPackage : int { Small = 0, Medium = 1, Large = 2 };

// What one package sets up: the engine's content scale, the folder added after the search paths
// and the resolution folders in their search order.
struct ResourcesPackageInfo {
    float contentScale;
    std::string folder;
    std::vector<std::string> resolutionOrder;

    static ResourcesPackageInfo of(ResourcesPackage package);
};

// The package for a resource-size setting: 0 chooses by the frame (in pixels) against the
// design resolution, 2 is the medium package, 3 the large one, anything else the small one.
ResourcesPackage chooseResourcesPackage(int screenSizeSetting, const stage::Size& frameSize,
                                        const stage::Size& designResolution);

} // namespace dravlon
