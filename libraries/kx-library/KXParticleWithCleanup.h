#pragma once

#include <string>

#include "platform/stage/gl/ParticleSystemQuad.h"

namespace kx::detail {

/// A particle system read from a particle file that lets go of its texture when it leaves its
/// parent, so that a pooled system holds no texture while it waits.
class ParticleWithCleanup : public stage::ParticleSystemQuad {
public:
    /// Null (and a log line) when the file is missing or not a particle file.
    static ParticleWithCleanup* create(const std::string& particleFile);

    void removeFromParentAndCleanup(bool cleanup) override;

private:
    ParticleWithCleanup() = default;
};

} // namespace kx::detail
