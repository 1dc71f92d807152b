// Frame tasks: long work written top to bottom as a coroutine.
//
//   FrameTask Door::Open(float delay) {   // arguments by value: the caller's frame will be gone
//     co_await Seconds(delay);
//     const int code = co_await AskServer();   // another Task<int>; its exceptions arrive here
//   }
//   StartTask(Open(2));
//
// A task does nothing until a component starts it or another task awaits it; then it runs at once
// up to its first wait. When it is ended early, its local variables are destroyed as usual.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace engine {

class Wait;

// The points in a frame at which tasks are resumed.
enum class TaskMoment { AfterUpdate, AfterPhysicsStep, EndOfFrame };

// A started task, together with the tasks that it is awaiting.
class RunningTask {
 public:
  RunningTask(std::coroutine_handle<> outermost, std::exception_ptr& failure);
  RunningTask(const RunningTask&) = delete;
  RunningTask& operator=(const RunningTask&) = delete;
  ~RunningTask();

  bool done() const { return !outermost_ || stopping_; }
  // A task that stops itself runs on to its next wait.
  void Stop();

  // For the scheduler and the awaitables.
  void Resume();
  void ResumeIfDue(TaskMoment now);
  void ContinueWith(std::coroutine_handle<> next, const Wait* after = nullptr);

 private:
  std::coroutine_handle<> outermost_;
  std::coroutine_handle<> next_;
  std::exception_ptr& failure_;
  const Wait* wait_ = nullptr;
  bool running_ = false;
  bool stopping_ = false;
};

namespace task_detail {

struct PromiseBase {
  struct ReturnToCaller : std::suspend_always {
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> self) noexcept {
      self.promise().running->ContinueWith(self.promise().caller);
    }
  };

  std::suspend_always initial_suspend() noexcept { return {}; }
  ReturnToCaller final_suspend() noexcept { return {}; }
  void unhandled_exception() { failure = std::current_exception(); }

  RunningTask* running = nullptr;
  std::coroutine_handle<> caller;
  std::exception_ptr failure;
};

template <class T>
struct Promise : PromiseBase {
  void return_value(T value) { result.emplace(std::move(value)); }
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): a task without a result has thrown.
  T TakeResult() { return std::move(*result); }

  std::optional<T> result;
};

template <>
struct Promise<void> : PromiseBase {
  void return_void() {}
  void TakeResult() {}
};

}  // namespace task_detail

template <class T>
class [[nodiscard]] Task {
 public:
  struct promise_type : task_detail::Promise<T> {
    Task get_return_object() { return Task(Coroutine::from_promise(*this)); }
  };

  Task(Task&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
  Task& operator=(Task&& other) noexcept {
    std::swap(coroutine_, other.coroutine_);
    return *this;
  }
  ~Task() {
    if (coroutine_) coroutine_.destroy();
  }

  bool await_ready() const { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> caller) {
    promise_type& promise = coroutine_.promise();
    promise.caller = caller;
    promise.running = caller.promise().running;
    promise.running->ContinueWith(coroutine_);
  }
  T await_resume() {
    if (coroutine_.promise().failure) std::rethrow_exception(coroutine_.promise().failure);
    return coroutine_.promise().TakeResult();
  }

  // For the scheduler.
  std::shared_ptr<RunningTask> Detach() && {
    auto running = std::make_shared<RunningTask>(coroutine_, coroutine_.promise().failure);
    std::exchange(coroutine_, {}).promise().running = running.get();
    return running;
  }

 private:
  using Coroutine = std::coroutine_handle<promise_type>;

  explicit Task(Coroutine coroutine) : coroutine_(coroutine) {}

  Coroutine coroutine_;
};

using FrameTask = Task<void>;

// Refers to a started task. An empty one counts as done.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(const std::shared_ptr<RunningTask>& task) : task_(task) {}

  bool done() const;
  void Stop() const;

 private:
  std::weak_ptr<RunningTask> task_;
};

// What a task can wait for; made by the functions below.
class [[nodiscard]] Wait {
 public:
  // Over at the first such moment, from that frame on, at which the condition holds.
  Wait(TaskMoment moment, std::uint64_t firstFrame, std::function<bool()> condition = {});
  ~Wait();

  bool IsOver(TaskMoment now) const;

  bool await_ready() const;
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiting) const {
    waiting.promise().running->ContinueWith(waiting, this);
  }
  void await_resume() const {}

 private:
  TaskMoment moment_;
  std::uint64_t firstFrame_;
  std::function<bool()> condition_;
};

// Resumes in the next frame, after the components' OnUpdate.
Wait NextFrame();
// Resumes when the frame has been drawn.
Wait EndOfFrame();
Wait PhysicsStep();
// Game time; at least until the next frame.
Wait Seconds(double seconds);
// Tests the condition once per frame, and does not wait at all when it holds already.
Wait Until(std::function<bool()> condition);
Wait Until(TaskHandle finished);
// For a loop over many small jobs: waits for the next frame only when the tasks have used up this
// frame's share of real time.
Wait FrameBudget();

}  // namespace engine
