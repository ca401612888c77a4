// Any text as a sprite sheet's property list: adding it never crashes, and every frame it adds
// is let go again.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/stage/AutoreleasePool.h"
#include "platform/stage/RefPtr.h"
#include "platform/stage/gl/SpriteFrameCache.h"
#include "platform/stage/gl/Texture2D.h"

namespace {

stage::Texture2D* sheetPicture() {
    static stage::RefPtr<stage::Texture2D> texture = [] {
        const std::vector<unsigned char> pixels(16 * 16 * 4, 200);
        stage::RefPtr<stage::Texture2D> made(stage::Texture2D::create());
        made->initWithData(pixels.data(), 16, 16);
        return made;
    }();
    return texture.get();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path =
        (std::filesystem::temp_directory_path() / ("sprite-sheet-fuzz-" + std::to_string(::getpid()) + ".plist")).string();
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    stage::SpriteFrameCache* cache = stage::SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithFile(path, sheetPicture());
    cache->removeSpriteFrames();
    stage::AutoreleasePool::getInstance().clear();  // what a frame's end would let go
    return 0;
}
