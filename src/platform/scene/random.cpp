#include "platform/scene/random.h"

#include <random>

namespace engine::Random {
namespace {

// The library's distributions differ between implementations; the generator's own output does not.
std::mt19937& Generator() {
  static std::mt19937 generator(std::random_device{}());
  return generator;
}

}  // namespace

void Seed(std::uint32_t seed) { Generator().seed(seed); }

float Value() { return static_cast<float>(Generator()() >> 8) / 0xFFFFFF; }

float Range(float from, float to) { return from + (to - from) * Value(); }

int Range(int from, int to) {
  const double share = static_cast<double>(Generator()()) / 0x1p32;
  return static_cast<int>(from + static_cast<std::int64_t>(share * (double{1} * to - from)));
}

}  // namespace engine::Random
