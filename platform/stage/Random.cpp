#include "platform/stage/Random.h"

namespace stage {

std::mt19937& Random::engine() {
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}

void Random::seed(std::uint32_t value) { engine().seed(value); }

std::uint32_t Random::next() { return static_cast<std::uint32_t>(engine()()); }

double Random::nextUnit() { return static_cast<double>(next()) * (1.0 / 4294967296.0); }

}  // namespace stage
