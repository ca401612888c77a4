/*
 * Hands out particle systems from one pool per particle file and puts a sprite frame's picture on
 * them. A request finds or makes the file's pool, pops a system from it, looks the frame up in the
 * shared cache and sets texture and rectangle. Because a system drops its texture on leaving its
 * parent, the picture is set again at each request.
 */
#include "libraries/kx-library/KXParticles.h"

#include <map>

#include "libraries/kx-library/KXParticleWithCleanup.h"
#include "platform/stage/Log.h"
#include "platform/stage/gl/SpriteFrame.h"
#include "platform/stage/gl/SpriteFrameCache.h"

namespace kx {
namespace {

constexpr const char* kTag = "kx";

/// Shows the frame's picture: a rotated frame covers its rectangle turned a quarter on the texture.
void showFrame(stage::ParticleSystemQuad* system, const stage::SpriteFrame* frame) {
    stage::Rect rect = frame->getRect();
    if (frame->isRotated()) {
        // The frame's size is that of the upright picture, so a rotated frame of 30 by 10 covers
        // 10 by 30 on the texture. The origin stays as it is.
        rect.size = stage::Size(rect.size.height, rect.size.width);
    }
    system->setTextureWithRect(frame->getTexture(), rect);
}

} // namespace

namespace detail {

Pool<stage::ParticleSystemQuad>& particlePool(const std::string& particleFile) {
    // Never destroyed: the systems may outlive every other static of the run.
    static auto* pools = new std::map<std::string, Pool<stage::ParticleSystemQuad>>();
    auto found = pools->find(particleFile);
    if (found == pools->end()) {
        // Built in place, as a pool can be neither copied nor moved. The creator keeps its own
        // copy of the file name because it runs long after this call, and references to map
        // entries stay valid when other files are added.
        found = pools
                    ->try_emplace(
                        particleFile,
                        [particleFile]() -> stage::ParticleSystemQuad* {
                            ParticleWithCleanup* system = ParticleWithCleanup::create(particleFile);
                            if (system != nullptr) {
                                // Leaving the parent on finishing gives up the parent's reference.
                                // Once only the pool's own is left, the next pop takes the system
                                // back and resets it.
                                system->setAutoRemoveOnFinish(true);
                            }
                            return system;
                        },
                        [](stage::ParticleSystemQuad* system) { system->resetSystem(); })
                    .first;
    }
    return found->second;
}

} // namespace detail

stage::ParticleSystemQuad* createParticle(const std::string& particleFile, const std::string& spriteFrameName) {
    stage::ParticleSystemQuad* system = detail::particlePool(particleFile).pop();
    if (system == nullptr) {
        stage::Log::write(stage::Log::Error, kTag, "createParticle: can not read the particle file " + particleFile);
        return nullptr;
    }
    const stage::SpriteFrame* frame = stage::SpriteFrameCache::getInstance()->getSpriteFrameByName(spriteFrameName);
    if (frame == nullptr) {
        stage::Log::write(stage::Log::Error, kTag, "createParticle: no sprite frame " + spriteFrameName);
        return system;
    }
    showFrame(system, frame);
    return system;
}

void initializeParticlePool(const std::string& particleFile, std::size_t count) {
    detail::particlePool(particleFile).reserve(count);
}

} // namespace kx
