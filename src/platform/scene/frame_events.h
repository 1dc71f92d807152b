// The lists of running components that get OnStart and the per-frame events.
#pragma once

namespace engine {

class SceneComponent;

class FrameEvents {
 public:
  enum Event { kPhysicsStep, kUpdate, kLateUpdate, kEventCount };

  static void Join(SceneComponent& component);
  static void Leave(SceneComponent& component);
  // The component has no handler for the event and is never put on its list again.
  static void Decline(SceneComponent& component, Event event);

  // Gives OnStart to the components that are waiting for it.
  static void StartNewcomers();
  static void Send(Event event);

 private:
  static void Subscribe(SceneComponent& component);
  static void Unsubscribe(SceneComponent& component, Event event);
  static void CloseGaps(Event event);
};

}  // namespace engine
