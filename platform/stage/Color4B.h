/*
 * Stores a byte colour with alpha and converts to and from the opaque RGB type.
 */
#pragma once

#include <cstdint>

#include "platform/stage/Color3B.h"

namespace stage {

// An RGBA colour, one byte per channel.
struct Color4B {
  // The default is opaque white.
  std::uint8_t r = 255, g = 255, b = 255, a = 255;

  constexpr Color4B() = default;
  constexpr Color4B(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
      : r(red), g(green), b(blue), a(alpha) {}
  constexpr Color4B(const Color3B& rgb, std::uint8_t alpha) : r(rgb.r), g(rgb.g), b(rgb.b), a(alpha) {}

  // Drops alpha without premultiplying the channels by it.
  constexpr Color3B rgb() const { return {r, g, b}; }
  constexpr bool operator==(const Color4B& other) const = default;
};

}  // namespace stage
