#include "platform/scene/frame_task.h"

#include "platform/base/log.h"
#include "platform/scene/clock.h"
#include "platform/scene/task_scheduler.h"

namespace engine {

RunningTask::RunningTask(std::coroutine_handle<> outermost, std::exception_ptr& failure)
    : outermost_(outermost), next_(outermost), failure_(failure) {}

RunningTask::~RunningTask() { Stop(); }

void RunningTask::Stop() {
  stopping_ = true;
  wait_ = nullptr;
  if (!running_ && outermost_) std::exchange(outermost_, {}).destroy();
}

// Awaited tasks hand control back to this loop instead of resuming each other, so the stack stays
// flat however many of them finish without waiting.
void RunningTask::Resume() {
  running_ = true;
  wait_ = nullptr;
  while (next_ && !wait_) std::exchange(next_, {}).resume();
  running_ = false;

  if (failure_) Guarded([&] { std::rethrow_exception(failure_); });
  if (stopping_ || !next_) Stop();
}

// The condition lives in the task's frame and may stop the task, so it counts as running.
void RunningTask::ResumeIfDue(TaskMoment now) {
  if (!wait_) return;
  bool due = false;
  running_ = true;
  try {
    due = wait_->IsOver(now);
  } catch (const std::exception& error) {
    LogError(error.what());
    stopping_ = true;
  }
  running_ = false;
  if (stopping_) return Stop();
  if (due) Resume();
}

void RunningTask::ContinueWith(std::coroutine_handle<> next, const Wait* after) {
  next_ = next;
  wait_ = after;
}

bool TaskHandle::done() const {
  const auto task = task_.lock();
  return !task || task->done();
}

void TaskHandle::Stop() const {
  if (const auto task = task_.lock()) task->Stop();
}

Wait::Wait(TaskMoment moment, std::uint64_t firstFrame, std::function<bool()> condition)
    : moment_(moment), firstFrame_(firstFrame), condition_(std::move(condition)) {}

Wait::~Wait() = default;

bool Wait::IsOver(TaskMoment now) const {
  return now == moment_ && Clock::frameCount() >= firstFrame_ && (!condition_ || condition_());
}

bool Wait::await_ready() const { return IsOver(TaskMoment::AfterUpdate); }

Wait NextFrame() { return {TaskMoment::AfterUpdate, Clock::frameCount() + 1}; }
Wait EndOfFrame() { return {TaskMoment::EndOfFrame, 0}; }
Wait PhysicsStep() { return {TaskMoment::AfterPhysicsStep, 0}; }

Wait Seconds(double seconds) {
  // Thirty steps of 0.1 s must count as 3 s, whichever way their sum was rounded.
  constexpr double kRounding = 1e-6;
  return {TaskMoment::AfterUpdate, Clock::frameCount() + 1,
          [end = Clock::time() + seconds - kRounding] { return Clock::time() >= end; }};
}

Wait Until(std::function<bool()> condition) {
  return {TaskMoment::AfterUpdate, 0, std::move(condition)};
}

Wait Until(TaskHandle finished) {
  return Until([finished = std::move(finished)] { return finished.done(); });
}

Wait FrameBudget() {
  return {TaskMoment::AfterUpdate, TaskScheduler::HasBudget() ? 0 : Clock::frameCount() + 1};
}

}  // namespace engine
