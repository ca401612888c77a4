#pragma once

#include <cstdint>
#include <random>

namespace stage {

// The engine's shared 32-bit Mersenne Twister. Seeded from the system's random device on first
// use unless `seed` runs first (tests seed it for repeatable runs). Engine thread only.
class Random {
 public:
  static std::mt19937& engine();
  static void seed(std::uint32_t value);
  // One 32-bit output.
  static std::uint32_t next();
  // One output scaled by 2^-32: uniform in [0, 1).
  static double nextUnit();
};

}  // namespace stage
