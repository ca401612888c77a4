#pragma once

#include <string>

#include "libraries/kx-library/KXPool.h"
#include "platform/stage/gl/ParticleSystemQuad.h"

namespace kx {

/// A particle system of the file's pool showing the named sprite frame; the caller adds it to a
/// node. It removes itself when it has finished and is then handed out again, reset. A frame
/// that does not exist is logged and the system keeps the texture it has, without a frame
/// rectangle. Null when the particle file does not read.
stage::ParticleSystemQuad* createParticle(const std::string& particleFile, const std::string& spriteFrameName);

/// Makes the file's pool hold at least `count` systems.
void initializeParticlePool(const std::string& particleFile, std::size_t count);

namespace detail {
/// The pool of the particle file, made on first use; it lives for the whole run.
Pool<stage::ParticleSystemQuad>& particlePool(const std::string& particleFile);
} // namespace detail

} // namespace kx
