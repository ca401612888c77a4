#pragma once

#include <cstddef>
#include <vector>

namespace stage {
class GLProgram;
}

namespace kx {

/// Separable Gaussian blurs over a texture of `size` texels along their axis, with `radius` taps on
/// each side of the centre. With `linear` and an even radius, each two neighbouring taps become one
/// sample between them, which the texture filter mixes. Each program is registered once under a
/// name made of its parameters; null when it cannot be made.
stage::GLProgram* createHorizontalBlurProgram(std::size_t size, std::size_t radius, bool linear, float sigma);
stage::GLProgram* createVerticalBlurProgram(std::size_t size, std::size_t radius, bool linear, float sigma);

namespace detail {

/// One sample on each side of the centre: its distance in texels and its weight.
struct BlurTap {
    float offset;
    float weight;
};

/// The centre's weight and the samples on each side; the centre plus twice the taps weigh 1.
struct BlurKernel {
    float centreWeight = 1;
    std::vector<BlurTap> taps;
};

BlurKernel computeBlurKernel(std::size_t radius, bool linear, float sigma);

} // namespace detail

} // namespace kx
