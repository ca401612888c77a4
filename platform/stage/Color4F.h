/*
 * Holds a colour as floats, converted from bytes on request.
 */
#pragma once

#include "platform/stage/Color4B.h"

namespace stage {

// An RGBA colour with float channels in 0..1.
struct Color4F {
  float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

  constexpr Color4F() = default;
  constexpr Color4F(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}
  // Maps 0 to 0, 51 to 0.2 and 255 to 1; values passed as floats are not clamped.
  constexpr explicit Color4F(const Color4B& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

  constexpr bool operator==(const Color4F& other) const = default;
};

}  // namespace stage
