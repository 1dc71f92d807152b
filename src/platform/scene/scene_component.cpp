/*
 * Takes a component through its life and keeps hold of its tasks. CreateIfDue, UpdateRunning and
 * Finish check what has already happened, so callers may repeat them without sending an event
 * twice. Tasks and delayed calls are kept in separate lists, because deactivation stops the tasks
 * alone.
 */
#include "platform/scene/scene_component.h"

#include "platform/base/describe.h"
#include "platform/base/log.h"
#include "platform/scene/destruction.h"
#include "platform/scene/frame_events.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/task_scheduler.h"

namespace engine {
namespace {

// The task is on the list before it runs, so that it can be stopped from its first line on.
TaskHandle Run(FrameTask task, std::vector<TaskHandle>& list) {
  const std::shared_ptr<RunningTask> running = TaskScheduler::Add(std::move(task));
  // Finished handles are swept out just when the list would have to grow, so starting a task stays
  // cheap and the list does not fill with dead ones.
  if (list.size() == list.capacity()) {
    std::erase_if(list, [](const TaskHandle& handle) { return handle.done(); });
  }
  list.emplace_back(running);
  running->Resume();
  return TaskHandle(running);
}

void StopAll(std::vector<TaskHandle>& list) {
  for (const TaskHandle& task : std::exchange(list, {})) task.Stop();
}

FrameTask CallLater(SceneComponent* component, const MethodInfo* method, float seconds) {
  co_await Seconds(seconds);
  method->Call(component);
}

}  // namespace

ENGINE_DESCRIBE(SceneComponent) {
  type.Property("enabled", &SceneComponent::enabled, &SceneComponent::SetEnabled);
}

Transform& SceneComponent::transform() const { return object_->transform(); }

void SceneComponent::SetEnabled(bool enabled) {
  enabled_ = enabled;
  UpdateRunning();
}

TaskHandle SceneComponent::StartTask(FrameTask task) {
  if (ending_ || !object_->activeInScene()) {
    throw Error("{} cannot start a task: \"{}\" is not active", Type().name(), object_->name());
  }
  return Run(std::move(task), tasks_);
}

void SceneComponent::StopAllTasks() { StopAll(tasks_); }

void SceneComponent::Invoke(const std::string& method, float seconds) {
  const MethodInfo* described = Type().FindMethod(method);
  if (!described) throw Error("{} has no method \"{}\" to invoke", Type().name(), method);
  if (!ending_) Run(CallLater(this, described, seconds), invokes_);
}

void SceneComponent::WatchSubtree() { object_->AddWatcher(*this); }

void SceneComponent::Destroy() { Destruction::Defer(*this); }

void SceneComponent::DestroyNow() {
  // The transform is a member of its object and not in the component list, so Remove could not
  // find it.
  if (this == &transform()) throw Error("the transform of \"{}\" cannot go", object_->name());
  if (ending_) return;
  ending_ = true;
  UpdateRunning();
  Finish();
  MarkDestroyed();
  Destruction::Bury(object_->Remove(*this));
}

void SceneComponent::OnPhysicsStep() { FrameEvents::Decline(*this, FrameEvents::kPhysicsStep); }
void SceneComponent::OnUpdate() { FrameEvents::Decline(*this, FrameEvents::kUpdate); }
void SceneComponent::OnLateUpdate() { FrameEvents::Decline(*this, FrameEvents::kLateUpdate); }

void SceneComponent::CreateIfDue() {
  if (stage_ != Stage::New || ending_ || !object_->activeInScene()) return;
  // While OnCreate runs, this stage keeps a nested call from running it again, and keeps
  // UpdateRunning from sending OnEnable before it has returned.
  stage_ = Stage::Creating;
  Guarded([this] { OnCreate(); });
  stage_ = Stage::Created;
}

// Compares what is with what should be, so it gives the right events however handlers nest.
void SceneComponent::UpdateRunning() {
  const bool wanted = enabled_ && !ending_ && stage_ >= Stage::Created && object_->activeInScene();
  if (wanted == running_) return;
  // The flag and the event lists are set before the handler runs. If OnEnable disables the
  // component, the nested call leaves the lists and sends OnDisable, and nothing afterwards puts
  // it back.
  running_ = wanted;
  if (running_) {
    FrameEvents::Join(*this);
    Guarded([this] { OnEnable(); });
  } else {
    FrameEvents::Leave(*this);
    Guarded([this] { OnDisable(); });
  }
}

void SceneComponent::Finish() {
  // An OnDisable may destroy the object while the component is being destroyed; both then come
  // here, and OnDestroy must run once.
  if (std::exchange(finished_, true)) return;
  StopAllTasks();
  StopAll(invokes_);
  if (stage_ != Stage::New) Guarded([this] { OnDestroy(); });
}

}  // namespace engine
