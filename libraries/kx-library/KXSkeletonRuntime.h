#pragma once

#include <string>

#include "platform/skeleton/Atlas.h"
#include "platform/skeleton/AtlasAttachmentLoader.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonData.h"

namespace kx::detail {

/// The skeleton-animation runtime as the skeleton cache uses it: files are found through the
/// engine's search paths; a read that fails gives null and its reason in `error`.
class SkeletonRuntime {
public:
    using Atlas = skeleton::Atlas;
    using AttachmentLoader = skeleton::AtlasAttachmentLoader;
    using SkeletonData = skeleton::SkeletonData;
    using Animation = skeleton::SkeletonAnimation;

    Atlas* readAtlas(const std::string& atlasFile, std::string& error);
    AttachmentLoader* createAttachmentLoader(Atlas* atlas);
    SkeletonData* readSkeletonData(AttachmentLoader* loader, const std::string& dataFile, float scale,
                                   std::string& error);
    /// A new animation node (autoreleased) on the data, which it does not own.
    Animation* createAnimation(SkeletonData* data);
    void disposeAtlas(Atlas* atlas);
    void disposeAttachmentLoader(AttachmentLoader* loader);
    void disposeSkeletonData(SkeletonData* data);
};

} // namespace kx::detail
