/*
 * Holds the started tasks in one list in start order: BeginFrame stamps the frame's start and
 * drops the finished ones, and ResumeAt offers the others a turn at each moment it is called for.
 */
#include "platform/scene/task_scheduler.h"

#include <chrono>
#include <vector>

namespace engine::TaskScheduler {
namespace {

constexpr std::chrono::milliseconds kBudget(25);

std::chrono::steady_clock::time_point frameStart = std::chrono::steady_clock::now();

std::vector<std::shared_ptr<RunningTask>>& Tasks() {
  static auto& tasks = *new std::vector<std::shared_ptr<RunningTask>>;
  return tasks;
}

}  // namespace

std::shared_ptr<RunningTask> Add(FrameTask task) {
  return Tasks().emplace_back(std::move(task).Detach());
}

void BeginFrame() {
  frameStart = std::chrono::steady_clock::now();
  std::erase_if(Tasks(), [](const auto& task) { return task->done(); });
}

void ResumeAt(TaskMoment moment) {
  // Tasks started meanwhile are appended, and have had their turn.
  const std::size_t count = Tasks().size();
  // Indexed rather than iterated, because a resumed task may call Add and so reallocate the list.
  for (std::size_t i = 0; i < count; ++i) Tasks()[i]->ResumeIfDue(moment);
}

bool HasBudget() { return std::chrono::steady_clock::now() - frameStart < kBudget; }

}  // namespace engine::TaskScheduler
