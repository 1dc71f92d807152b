/*
 * Measures each frame with the steady clock, or takes the length set by StepBy, and adds it to one
 * shared state. Only BeginFrame advances that state; the getters just read it, so a StepBy during
 * a frame shows from the next BeginFrame on.
 */
#include "platform/scene/clock.h"

#include <algorithm>
#include <chrono>
#include <optional>

namespace engine::Clock {
namespace {

using Duration = std::chrono::duration<double>;

constexpr double kLongestFrame = 1.0 / 3;

double SystemUnixTime() {
  return Duration(std::chrono::system_clock::now().time_since_epoch()).count();
}

struct State {
  std::chrono::steady_clock::time_point frameStart = std::chrono::steady_clock::now();
  double unixTime = SystemUnixTime();
  double time = 0;
  double deltaTime = 0;
  double realTime = 0;
  std::uint64_t frameCount = 0;
  std::optional<double> step;
} state;

}  // namespace

double time() { return state.time; }
float deltaTime() { return static_cast<float>(state.deltaTime); }
double realTime() { return state.realTime; }
double unixTime() { return state.unixTime; }
std::uint64_t frameCount() { return state.frameCount; }

void StepBy(double seconds) { state.step = seconds; }

void BeginFrame() {
  const auto now = std::chrono::steady_clock::now();
  const double passed = state.step.value_or(Duration(now - state.frameStart).count());
  state.frameStart = now;
  // A measured frame of 2 s adds a third of a second to time and 2 s to realTime; a set step of 2
  // s adds 2 s to both.
  state.deltaTime = state.step ? passed : std::min(passed, kLongestFrame);
  state.time += state.deltaTime;
  state.realTime += passed;
  // The steady clock stands still while the device sleeps; the calendar does not.
  state.unixTime = state.step ? state.unixTime + passed : SystemUnixTime();
  ++state.frameCount;
}

}  // namespace engine::Clock
