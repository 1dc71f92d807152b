// Runs a frame task from a test.
#pragma once

#include "platform/base/error.h"
#include "platform/scene/scene_object.h"
#include "tests/support/test_support.h"

namespace test {

// Runs frames, with the clock standing still, until `task` has ended.
inline void Finish(engine::FrameTask task) {
  auto& runner = engine::SceneObject::Create("TaskRunner").AddComponent<engine::SceneComponent>();
  const engine::TaskHandle started = runner.StartTask(std::move(task));
  if (!RunUntil([&] { return started.done(); })) throw engine::Error("the task did not end");
  runner.object().DestroyNow();
}

template <class T>
T Finish(engine::Task<T> task) {
  std::optional<T> result;
  const auto keepResult = [&]() -> engine::FrameTask { result = co_await std::move(task); };
  Finish(keepResult());
  if (!result) throw engine::Error("the task failed");
  return std::move(*result);
}

}  // namespace test
