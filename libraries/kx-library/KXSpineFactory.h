#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "libraries/kx-library/KXSkeletonRuntime.h"
#include "platform/stage/Log.h"

namespace kx {

/// Loads each skeleton atlas and each skeleton data set (per scale) once and makes animation
/// nodes on the shared data. `Runtime` adapts the skeleton-animation runtime: its atlas,
/// attachment loader, skeleton data and animation node types, their readers and disposals.
/// A file that is missing or does not read is logged and nothing is cached for it.
template <typename Runtime>
class BasicSpineFactory {
public:
    using Atlas = typename Runtime::Atlas;
    using AttachmentLoader = typename Runtime::AttachmentLoader;
    using SkeletonData = typename Runtime::SkeletonData;

    BasicSpineFactory() = default;
    ~BasicSpineFactory() {
        for (auto& [key, entry] : skeletonData_) {
            disposeEntry(entry);
        }
        for (auto& [file, atlas] : atlases_) {
            runtime_.disposeAtlas(atlas);
        }
    }
    BasicSpineFactory(const BasicSpineFactory&) = delete;
    BasicSpineFactory& operator=(const BasicSpineFactory&) = delete;

    static BasicSpineFactory& getInstance() {
        static BasicSpineFactory* instance = new BasicSpineFactory(); // lives for the whole run
        return *instance;
    }

    /// The cached atlas of the file, read on first use; null when it does not read.
    Atlas* getAtlas(const std::string& atlasFile) {
        if (auto found = atlases_.find(atlasFile); found != atlases_.end()) {
            return found->second;
        }
        std::string error;
        Atlas* atlas = runtime_.readAtlas(atlasFile, error);
        if (atlas == nullptr) {
            stage::Log::write(stage::Log::Error, kTag, "SpineFactory: can not read the atlas " + atlasFile + ": " + error);
            return nullptr;
        }
        atlases_.emplace(atlasFile, atlas);
        return atlas;
    }

    /// The cached data of (dataFile, scale), read on first use over the atlas; null when the
    /// atlas or the data does not read.
    SkeletonData* getSkeletonData(const std::string& dataFile, const std::string& atlasFile, float scale) {
        const auto key = std::make_pair(dataFile, scale);
        if (auto found = skeletonData_.find(key); found != skeletonData_.end()) {
            return found->second.data;
        }
        Atlas* atlas = getAtlas(atlasFile);
        if (atlas == nullptr) {
            return nullptr;
        }
        AttachmentLoader* loader = runtime_.createAttachmentLoader(atlas);
        std::string error;
        SkeletonData* data = runtime_.readSkeletonData(loader, dataFile, scale, error);
        if (data == nullptr) {
            stage::Log::write(stage::Log::Error, kTag,
                              "SpineFactory: can not read the skeleton " + dataFile + ": " + error);
            runtime_.disposeAttachmentLoader(loader);
            return nullptr;
        }
        skeletonData_.emplace(key, Entry{data, loader, atlas});
        return data;
    }

    /// A new animation node on the shared data (not owning it); null when the data does not read.
    auto createAnimation(const std::string& dataFile, const std::string& atlasFile, float scale) {
        SkeletonData* data = getSkeletonData(dataFile, atlasFile, scale);
        return data == nullptr ? nullptr : runtime_.createAnimation(data);
    }

    /// Drops the data of dataFile at every scale and the atlas of atlasFile, unless other cached
    /// data still reads from that atlas.
    void destroy(const std::string& dataFile, const std::string& atlasFile) {
        for (auto it = skeletonData_.begin(); it != skeletonData_.end();) {
            if (it->first.first == dataFile) {
                disposeEntry(it->second);
                it = skeletonData_.erase(it);
            } else {
                ++it;
            }
        }
        if (auto found = atlases_.find(atlasFile); found != atlases_.end()) {
            if (isInUse(found->second)) {
                stage::Log::write(stage::Log::Warn, kTag, "SpineFactory: the atlas " + atlasFile + " is still in use");
                return;
            }
            runtime_.disposeAtlas(found->second);
            atlases_.erase(found);
        }
    }

    Runtime& runtime() { return runtime_; }

private:
    static constexpr const char* kTag = "kx";

    struct Entry {
        SkeletonData* data;
        AttachmentLoader* loader;
        Atlas* atlas;
    };

    bool isInUse(const Atlas* atlas) const {
        for (const auto& [key, entry] : skeletonData_) {
            if (entry.atlas == atlas) {
                return true;
            }
        }
        return false;
    }

    void disposeEntry(Entry& entry) {
        runtime_.disposeSkeletonData(entry.data);
        runtime_.disposeAttachmentLoader(entry.loader);
    }

    Runtime runtime_;
    std::unordered_map<std::string, Atlas*> atlases_;
    std::map<std::pair<std::string, float>, Entry> skeletonData_;
};

/// The cache over the engine's skeleton runtime.
using SpineFactory = BasicSpineFactory<detail::SkeletonRuntime>;

} // namespace kx
