/*
 * Measures what components add to a frame, in a scene of 10,000 objects with one component each.
 * Components that override OnUpdate are set against as many plain virtual calls, and components
 * without a handler against an empty frame. Populate fills the scene for both and nothing empties
 * it again, so each benchmark needs a fresh process.
 */
#include "bench/support/bench.h"
#include "platform/base/describe.h"
#include "platform/scene/loop.h"
#include "platform/scene/scene_object.h"

using namespace engine;

namespace {

constexpr int kCount = 10'000;

class Counter : public SceneComponent {
  ENGINE_CLASS(Counter, SceneComponent)
  void OnUpdate() override { ++frames_; }
  int frames_ = 0;
};
ENGINE_DESCRIBE(Counter) {}

class Idle : public SceneComponent {
  ENGINE_CLASS(Idle, SceneComponent)
};
ENGINE_DESCRIBE(Idle) {}

template <class T>
void Populate() {
  for (int i = 0; i < kCount; ++i) SceneObject::Create("object").AddComponent<T>();
  // Two frames pass before any timing, which keeps first-frame work out of the times and out of
  // the allocation count.
  Loop::RunFrame();
  Loop::RunFrame();
}

}  // namespace

// Visible to other files, so that the compiler has to keep the call virtual.
struct PlainCounter {
  virtual ~PlainCounter() = default;
  [[gnu::noinline]] virtual void Update() { ++frames; }
  int frames = 0;
};

BENCH(UpdatingComponents) {
  std::vector<std::unique_ptr<PlainCounter>> plain(kCount);
  for (auto& counter : plain) counter = std::make_unique<PlainCounter>();
  Populate<Counter>();

  const auto runFrame = [] { Loop::RunFrame(); };
  const double loop = bench::Time([&] {
    for (const auto& counter : plain) counter->Update();
  });
  bench::AtMost("frame of 10,000 updating components / plain virtual calls",
                bench::Time(runFrame) / loop, 3);
  bench::AtMost("allocations in that frame", bench::CountAllocations(runFrame), 0);
}

BENCH(IdleComponents) {
  const auto runFrame = [] { Loop::RunFrame(); };
  // Has to come before Populate, while the scene is still empty.
  const double empty = bench::Time(runFrame);
  Populate<Idle>();
  bench::AtMost("frame of 10,000 components without a handler / empty frame",
                bench::Time(runFrame) / empty, 1.2);
}
