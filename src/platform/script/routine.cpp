/*
 * Carries frame tasks over the border in both directions. An enumerator that arrives is adapted to
 * a Routine, and the coroutine Run asks it for one step after another and awaits what the step
 * names. A task that leaves is wrapped in a HostTask, which starts it on the first MoveNext and
 * afterwards only reports whether it has ended.
 */
#include "platform/script/routine.h"

#include "platform/scene/task_scheduler.h"

namespace engine {
namespace {

class Routine final : public AdaptorObject {
 public:
  static constexpr const char* kScriptType = script::Crossing<FrameTask>::kType.name;

  // As in managed/waiting.cs.
  enum class Step { Done, NextFrame, FrameEnd, PhysicsStep, Seconds };

  // Members are initialized in the order of their declaration: Begin receives enumerator_, so that
  // field must stay above state_.
  Routine(ScriptDomain& domain, ScriptObject enumerator)
      : enumerator_(std::move(enumerator)),
        state_(domain.Support<ScriptObject>("Routine", "Begin", enumerator_)),
        advance_(domain.FindSupport("Routine", "Advance")),
        seconds_(domain.FindSupport("Routine", "Seconds")) {}

  const ScriptObject& ILInstance() const override { return enumerator_; }

  Step Advance() const { return advance_.Invoke<Step>(state_); }
  float seconds() const { return seconds_.Invoke<float>(state_); }

 private:
  ScriptObject enumerator_;
  ScriptObject state_;
  ScriptMethod advance_;
  ScriptMethod seconds_;
};

// The pointer is taken by value so that the coroutine frame holds it; a reference would dangle
// once Take has returned.
FrameTask Run(std::shared_ptr<Routine> routine) {
  while (true) {
    switch (routine->Advance()) {
      case Routine::Step::Done:
        co_return;
      case Routine::Step::NextFrame:
        co_await NextFrame();
        break;
      case Routine::Step::FrameEnd:
        co_await EndOfFrame();
        break;
      case Routine::Step::PhysicsStep:
        co_await PhysicsStep();
        break;
      case Routine::Step::Seconds:
        co_await Seconds(routine->seconds());
        break;
    }
  }
}

}  // namespace

std::string_view RoutineAdaptor::BaseType() const { return Routine::kScriptType; }

std::unique_ptr<AdaptorObject> RoutineAdaptor::CreateAdaptor(ScriptDomain& domain,
                                                             ScriptObject instance) const {
  return std::make_unique<Routine>(domain, std::move(instance));
}

bool HostTask::MoveNext() {
  // waiting_ is emptied on the first call, so the task is added once. done() is read after Resume:
  // a task that ends within it gives false at once.
  if (waiting_) {
    const std::shared_ptr<RunningTask> task = TaskScheduler::Add(std::move(*waiting_));
    waiting_.reset();
    running_ = TaskHandle(task);
    task->Resume();
  }
  return !running_.done();
}

FrameTask script::Crossing<FrameTask>::Take(const Slot& slot) {
  return Run(Crossing<std::shared_ptr<Routine>>::Take(slot));
}

script::Slot script::Crossing<FrameTask>::Put(FrameTask& task) {
  return Wrap(ReferTo(std::make_shared<HostTask>(std::move(task))));
}

}  // namespace engine
