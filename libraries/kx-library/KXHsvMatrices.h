#pragma once

#include <array>

#include "platform/stage/Mat4.h"

namespace kx {

/// Colour matrices over column vectors (red, green, blue, 1). Hue turns about the grey axis and
/// keeps the luminance; saturation 0 is grey; brightness adds; contrast scales about one half.
stage::Mat4 createHueMatrix(float degrees);
stage::Mat4 createSaturationMatrix(float saturation);
stage::Mat4 createBrightnessMatrix(float brightness);
stage::Mat4 createBrightnessMatrix(float red, float green, float blue);
stage::Mat4 createContrastMatrix(float contrast);
stage::Mat4 createContrastMatrix(float red, float green, float blue);
/// The identity whose row 2 takes x and y times the given factors into z.
stage::Mat4 createShearZMatrix(float x, float y);
/// The colour transformed by the matrix, translation column included.
std::array<float, 3> transformRGB(const stage::Mat4& matrix, float red, float green, float blue);

} // namespace kx
