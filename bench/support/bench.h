// Benchmarks report ratios and counts measured within one run, each beside its target:
//
//   BENCH(SceneFrame) {
//     const double frame = bench::Time([] { Loop::RunFrame(); });
//     const double plain = bench::Time([&] { for (auto* item : items) item->Update(); });
//     bench::AtMost("frame of 10,000 components / plain loop", frame / plain, 3);
//   }
//
// Each BENCH runs in a process of its own, with an empty scene, a clock that steps 1/60 s per
// frame and a temporary folder that holds the persistent data folder. A program's arguments name
// the ones to run; without any, all run. The plain log is silenced.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/function_ref.h"

#define BENCH(Name)                                                  \
  static void Name();                                                \
  static const ::bench::Registration kRegistered##Name(#Name, Name); \
  static void Name()

namespace bench {

using Work = engine::FunctionRef<void()>;

// Seconds of real time for one call: the best of several rounds, each of as many calls as it takes
// to measure. `reset` runs before every call and is not timed.
double Time(Work work);
double Time(Work reset, Work work);
// For work that takes seconds or cannot be repeated.
double TimeOnce(Work work);

// How often `work` calls operator new on this thread.
long CountAllocations(Work work);

void AtMost(std::string_view what, double figure, double target);
void AtLeast(std::string_view what, double figure, double target);

std::string TempPath(std::string_view name);

struct Registration {
  Registration(const char* name, void (*run)());
};

}  // namespace bench
