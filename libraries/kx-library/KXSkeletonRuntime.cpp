/*
 * Implements the runtime interface that SpineFactory is built on, turning file names into raw
 * atlas, loader and data objects. The create and read calls, except createAnimation, hand
 * ownership to the caller, who gives each object back to the matching dispose method. Data should
 * go before its attachment loader, and the loader before its atlas, the order the cache follows.
 */
#include "libraries/kx-library/KXSkeletonRuntime.h"

#include "platform/skeleton/SkeletonJson.h"
#include "platform/stage/FileUtils.h"

namespace kx::detail {
namespace {

// An empty result means the file was not found, and error is set only in that case, so callers
// test the path and not the text.
std::string findFile(const std::string& file, std::string& error) {
    std::string fullPath = stage::FileUtils::getInstance()->fullPathForFilename(file);
    if (fullPath.empty()) {
        error = "no such file";
    }
    return fullPath;
}

} // namespace

SkeletonRuntime::Atlas* SkeletonRuntime::readAtlas(const std::string& atlasFile, std::string& error) {
    const std::string fullPath = findFile(atlasFile, error);
    return fullPath.empty() ? nullptr : Atlas::readFile(fullPath, error).release();
}

SkeletonRuntime::AttachmentLoader* SkeletonRuntime::createAttachmentLoader(Atlas* atlas) {
    return new AttachmentLoader(*atlas);
}

SkeletonRuntime::SkeletonData* SkeletonRuntime::readSkeletonData(AttachmentLoader* loader, const std::string& dataFile,
                                                                 float scale, std::string& error) {
    const std::string fullPath = findFile(dataFile, error);
    if (fullPath.empty()) {
        return nullptr;
    }
    // The reader lives only for this call, whereas the loader is borrowed and stays with the
    // caller, which keeps it beside the data.
    skeleton::SkeletonJson reader(*loader);
    reader.setScale(scale);
    SkeletonData* data = reader.readSkeletonDataFile(fullPath).release();
    if (data == nullptr) {
        // The message has to be taken here, while the local reader still exists.
        error = reader.getError();
    }
    return data;
}

SkeletonRuntime::Animation* SkeletonRuntime::createAnimation(SkeletonData* data) {
    return Animation::createWithData(data);
}

void SkeletonRuntime::disposeAtlas(Atlas* atlas) {
    delete atlas;
}

void SkeletonRuntime::disposeAttachmentLoader(AttachmentLoader* loader) {
    delete loader;
}

void SkeletonRuntime::disposeSkeletonData(SkeletonData* data) {
    delete data;
}

} // namespace kx::detail
