// The base of everything that is attached to a scene object.
//
// Events, in order: OnCreate once, when the object is first active; OnEnable; OnStart once, before
// the first per-frame event; each frame OnPhysicsStep (once per step), OnUpdate and OnLateUpdate;
// OnDisable; OnDestroy once, if OnCreate ran. When a tree becomes active, all its components get
// OnCreate, parents before children, and then all get OnEnable. Per-frame events come in the order
// of enabling. A handler may add, destroy or deactivate anything; an exception is logged and ends
// that handler alone.
#pragma once

#include <array>
#include <cstddef>
#include <new>
#include <string>
#include <vector>

#include "platform/base/object.h"
#include "platform/scene/component_memory.h"
#include "platform/scene/frame_task.h"

namespace engine {

class SceneObject;
class Transform;

class SceneComponent : public Object {
  ENGINE_CLASS(SceneComponent, Object)

 public:
  static void* operator new(std::size_t size) { return component_memory::Allocate(size); }
  static void operator delete(void* memory, std::size_t size) noexcept {
    component_memory::Free(memory, size);
  }
  static void* operator new(std::size_t size, std::align_val_t alignment) {
    return ::operator new(size, alignment);
  }
  static void operator delete(void* memory, std::size_t size, std::align_val_t alignment) noexcept {
    ::operator delete(memory, size, alignment);
  }

  // Not yet available in the constructor.
  SceneObject& object() const { return *object_; }
  Transform& transform() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled on an active object: true in OnEnable, false in OnDisable.
  bool running() const { return running_; }

  // Runs the task up to its first wait. It goes on while the component is only disabled, and ends
  // when the component is destroyed or its object deactivated. Throws if the object is inactive.
  TaskHandle StartTask(FrameTask task);
  void StopAllTasks();

  // Calls a described method without arguments after a delay, also if the object is inactive then.
  void Invoke(const std::string& method, float seconds);

  // At the end of this frame's update, or at once. The object stays.
  void Destroy();
  void DestroyNow();

 protected:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // These reach every created component on an active object.
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnFocusChanged(bool /*focused*/) {}
  virtual void OnQuitting() {}

  // This object, or one above it, has been given another parent.
  virtual void OnParentChanged() {}

  // From now on OnSubtreeChanged reports each object at or below this one whose local transform or
  // place among its siblings changes, or that enters or leaves. Objects below the reported one are
  // not listed, so a change costs the same however large the tree is.
  void WatchSubtree();
  virtual void OnSubtreeChanged(SceneObject& /*changed*/) {}

 private:
  friend class FrameEvents;
  friend class Loop;
  friend class SceneObject;

  // Override these like the others. The versions here take the component off that event's list,
  // so that it costs nothing per frame; they are private because an override must not call them.
  virtual void OnPhysicsStep();
  virtual void OnUpdate();
  virtual void OnLateUpdate();

  void CreateIfDue();
  void UpdateRunning();
  void Finish();

  SceneObject* object_ = nullptr;
  std::vector<TaskHandle> tasks_;
  std::vector<TaskHandle> invokes_;
  std::array<int, 3> eventSlots_{-1, -1, -1};  // kept by FrameEvents
  enum class Stage : std::uint8_t { New, Creating, Created, Started } stage_ = Stage::New;
  bool enabled_ = true;
  bool running_ = false;
  bool ending_ = false;
  bool finished_ = false;
};

}  // namespace engine
