// Uniform random numbers for the main thread. Without a seed they differ from run to run.
#pragma once

#include <cstdint>

namespace engine::Random {

void Seed(std::uint32_t seed);

// From 0 to 1.
float Value();
float Range(float from, float to);
// `to` itself is never returned, unless it equals `from`.
int Range(int from, int to);

}  // namespace engine::Random
