// The one source of time. Its values, in seconds, stand still during a frame.
#pragma once

#include <cstdint>

namespace engine::Clock {

inline constexpr float kPhysicsStep = 0.02F;

// Game time: the sum of all frames' deltaTime.
double time();
// How long the last frame took. A hitch counts as a third of a second, so that nothing jumps.
float deltaTime();
// Time since start-up, hitches included.
double realTime();
// Seconds since 1970.
double unixTime();
// The number of the current frame; 0 before the first.
std::uint64_t frameCount();

// Detaches the clock from the machine's: from now on each frame takes exactly `seconds`, however
// long or short that is. Zero stops time.
void StepBy(double seconds);

// For the frame loop.
void BeginFrame();

}  // namespace engine::Clock
