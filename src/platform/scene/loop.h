// The frame loop. The layers above the scene take part in it through FrameSystems.
#pragma once

#include <functional>

namespace engine {

// The order of a frame. The scene's own steps stand in the comments.
enum class Phase {
  Events,  // the window's events are collected
  // work posted to the main thread; OnStart
  Input,  // events are delivered to widgets
  // for each physics step: OnPhysicsStep, then
  Physics,
  // OnUpdate; frame tasks and delayed invocations
  Animation,
  // OnLateUpdate; deferred destruction
  Layout,
  Render,
  // frame tasks that wait for the frame's end
  Present,
  // a scene load that was asked for

  // Not part of a frame; both run once, after the scene's objects have been destroyed.
  Shutdown,     // let go of assets, threads and connections
  CloseDevice,  // then close the window and the GL context
};

// Work that runs in one phase of every frame. Define it as a static object:
//
//   const FrameSystem kTweens(Phase::Animation, AdvanceTweens);
//
// Systems of one phase run in no particular order. An exception is logged and the frame goes on.
struct FrameSystem {
  FrameSystem(Phase phase, std::function<void()> run);
};

class Loop {
 public:
  Loop() = delete;

  static void RunFrame();

  // The window tells the components about the application.
  static void SendPause(bool paused);
  static void SendFocus(bool focused);

  // Sends OnQuitting, destroys the scene and shuts the layers down.
  static void Shutdown();
};

}  // namespace engine
