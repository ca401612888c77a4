#pragma once

#include <cstdint>

namespace kx::image {

/// Blurs RGBA pixels (one 32-bit word each, rows top first) with a triangular kernel of the
/// given radius, `passes` times along the rows and then along the columns.
void tentBlur1D(std::uint32_t* pixels, int width, int height, int radius, int passes);

/// Writes the transpose of a width x height picture into `target` (height x width).
void transpose(const std::uint32_t* source, std::uint32_t* target, int width, int height);

} // namespace kx::image
