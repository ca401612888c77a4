/*
 * Builds a particle system from a file and clears its texture before the base class detaches it
 * from its parent.
 */
#include "libraries/kx-library/KXParticleWithCleanup.h"

namespace kx::detail {

ParticleWithCleanup* ParticleWithCleanup::create(const std::string& particleFile) {
    auto* system = new ParticleWithCleanup();
    if (!system->initWithFile(particleFile)) {
        // Gives up the reference that came with new, since autorelease has not been called yet.
        system->release();
        return nullptr;
    }
    system->autorelease();
    return system;
}

void ParticleWithCleanup::removeFromParentAndCleanup(bool cleanup) {
    setTexture(nullptr);
    ParticleSystemQuad::removeFromParentAndCleanup(cleanup);
}

} // namespace kx::detail
