/*
 * Moves a node about with value noise, giving it one new position per update. The factories store
 * speed and strength through initWithDuration; update then samples noise at a freshly drawn
 * offset, damps the result and places the target. No position is remembered between updates, so
 * consecutive ones are not steps along one path.
 */
#include "Classes/effects/ActionShake.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/stage/Node.h"
#include "platform/stage/Random.h"

namespace dravlon {
namespace {

constexpr float DefaultDuration = 0.8f;
constexpr float DefaultSpeed = 6;
constexpr float DefaultMagnitude = 4;

// The lattice value at (i, j), in (-1, 1]; 32-bit arithmetic that wraps.
float latticeValue(std::int32_t i, std::int32_t j) {
    // Unsigned, because overflow wraps there but is undefined for signed integers. At (0, 0) n is
    // 0, mixed is 1376312589 and the result is about -0.28.
    std::uint32_t n = static_cast<std::uint32_t>(i) + 57u * static_cast<std::uint32_t>(j);
    n ^= n << 13;
    const std::uint32_t mixed = (n * (n * n * 60493u + 19990303u) + 1376312589u) & 0x7fffffffu;
    return 1.0f - static_cast<float>(mixed) / 1073741824.0f;
}

float lerp(float p, float q, float t) { return p + (q - p) * t; }

// A draw of the engine's shared generator, uniform in [-1000, 1000).
double randomOffset() { return stage::Random::nextUnit() * 2000.0 - 1000.0; }

} // namespace

ActionShake* ActionShake::create() { return create(DefaultDuration, DefaultSpeed, DefaultMagnitude); }

ActionShake* ActionShake::create(float duration, float speed, float magnitude) {
    auto* action = new ActionShake();
    action->initWithDuration(duration, speed, magnitude);
    action->autorelease();
    return action;
}

bool ActionShake::initWithDuration(float duration, float speed, float magnitude) {
    speed_ = speed;
    magnitude_ = magnitude;
    return ActionInterval::initWithDuration(duration);
}

// The cell is found with floor, not truncation: for a negative argument truncation would take
// the cell to the right and extrapolate out of (-1, 1].
float ActionShake::noise(double x, double y) {
    // Blends the four corners of the cell, along x on two rows and then along y. For x = -0.25 the
    // cell is -1 and tx is 0.75. Both coordinates must fit 32 bits with room for the + 1.
    const double cellX = std::floor(x);
    const double cellY = std::floor(y);
    const auto ix = static_cast<std::int32_t>(cellX);
    const auto iy = static_cast<std::int32_t>(cellY);
    const auto tx = static_cast<float>(x - cellX);
    const auto ty = static_cast<float>(y - cellY);
    const float bottom = lerp(latticeValue(ix, iy), latticeValue(ix + 1, iy), tx);
    const float top = lerp(latticeValue(ix, iy + 1), latticeValue(ix + 1, iy + 1), tx);
    return lerp(bottom, top, ty);
}

ActionShake* ActionShake::clone() const { return create(getDuration(), speed_, magnitude_); }

ActionShake* ActionShake::reverse() const { return clone(); }

void ActionShake::update(float t) {
    // Drawn ahead of both early returns, so an update without a target and the final one also make
    // a draw from the shared generator.
    const double offset = randomOffset();
    if (target_ == nullptr) {
        return;
    }
    if (t >= 1.0f) {
        target_->setPosition(0, 0);
        return;
    }
    const double s = offset + t * speed_;
    // The clamp gives 0 up to t = 0.5; at t = 0.75 it gives 0.5, which halves a magnitude of 4 to
    // 2.
    const float damping = (1.0f - std::clamp(2.0f * t - 1.0f, 0.0f, 1.0f)) * magnitude_;
    target_->setPosition((2.0f * noise(s, 0) - 1.0f) * damping, (2.0f * noise(0, s) - 1.0f) * damping);
}

} // namespace dravlon
