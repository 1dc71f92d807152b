/*
 * Fixes the order of a frame: systems registered per phase run between the component events, the
 * resumed tasks and the deferred destruction. Systems and broadcast handlers run inside Guarded.
 * Shutdown destroys the scene before the systems that close down run.
 */
#include "platform/scene/loop.h"

#include <algorithm>

#include "platform/assets/built_in_resources.h"
#include "platform/base/log.h"
#include "platform/base/main_thread.h"
#include "platform/scene/clock.h"
#include "platform/scene/destruction.h"
#include "platform/scene/frame_events.h"
#include "platform/scene/scene.h"
#include "platform/scene/task_scheduler.h"

namespace engine {
namespace {

// Measured frames stay below this, as deltaTime is at most a third of a second and less than one
// step is left over; a longer StepBy can reach it.
constexpr double kMaxPhysicsBacklog = 0.5;  // seconds; more is dropped
constexpr int kMaxShutdownRounds = 8;

double physicsBacklog = 0;

std::vector<std::function<void()>>& SystemsOf(Phase phase) {
  // A local static is ready even for a FrameSystem constructed during static initialisation.
  // CloseDevice has to stay the last Phase, since it sets the array's size.
  static std::array<std::vector<std::function<void()>>, static_cast<int>(Phase::CloseDevice) + 1>
      systems;
  return systems[static_cast<int>(phase)];
}

void RunSystems(Phase phase) {
  for (const auto& run : SystemsOf(phase)) Guarded(run);
}

void RunPhysicsSteps() {
  physicsBacklog = std::min(physicsBacklog + Clock::deltaTime(), kMaxPhysicsBacklog);
  // From an empty backlog, a frame of 0.05 s runs two steps of 0.02 s and leaves about 0.01 s for
  // the next frame.
  for (; physicsBacklog >= Clock::kPhysicsStep; physicsBacklog -= Clock::kPhysicsStep) {
    FrameEvents::Send(FrameEvents::kPhysicsStep);
    RunSystems(Phase::Physics);
    TaskScheduler::ResumeAt(TaskMoment::AfterPhysicsStep);
  }
}

void Broadcast(FunctionRef<void(SceneComponent&)> send) {
  for (SceneComponent* component : Scene::FindComponents<SceneComponent>()) {
    // An earlier handler in this loop may have destroyed the component.
    if (component->alive()) Guarded([&] { send(*component); });
  }
}

}  // namespace

FrameSystem::FrameSystem(Phase phase, std::function<void()> run) {
  SystemsOf(phase).push_back(std::move(run));
}

void Loop::RunFrame() {
  Clock::BeginFrame();
  TaskScheduler::BeginFrame();
  RunSystems(Phase::Events);
  MainThread::RunPosted();
  FrameEvents::StartNewcomers();
  RunSystems(Phase::Input);
  RunPhysicsSteps();

  FrameEvents::Send(FrameEvents::kUpdate);
  TaskScheduler::ResumeAt(TaskMoment::AfterUpdate);
  RunSystems(Phase::Animation);
  FrameEvents::Send(FrameEvents::kLateUpdate);
  // Before layout and rendering, so that what was deferred during the updates is not drawn any
  // more.
  Destruction::RunDeferred();

  RunSystems(Phase::Layout);
  RunSystems(Phase::Render);
  TaskScheduler::ResumeAt(TaskMoment::EndOfFrame);
  RunSystems(Phase::Present);

  Destruction::RunDeferred();
  Scene::LoadPending();
  // Last, because destruction and scene loading above may still bury objects.
  Destruction::FreeBuried();
}

void Loop::SendPause(bool paused) {
  Broadcast([&](SceneComponent& component) { component.OnApplicationPause(paused); });
}

void Loop::SendFocus(bool focused) {
  Broadcast([&](SceneComponent& component) { component.OnFocusChanged(focused); });
}

void Loop::Shutdown() {
  Broadcast([](SceneComponent& component) { component.OnQuitting(); });
  // An OnDestroy may create further objects.
  for (int round = 0; round < kMaxShutdownRounds; ++round) {
    for (SceneObject* object : Scene::topObjects()) object->DestroyNow();
  }
  Destruction::FreeBuried();
  MainThread::DropPosted();
  RunSystems(Phase::Shutdown);
  BuiltIn().UnloadUnused();
  // The shutdown systems and the unloading may have buried more, which has to go before the device
  // closes.
  Destruction::FreeBuried();
  RunSystems(Phase::CloseDevice);
}

}  // namespace engine
