// The one scene that is running: loading it by name, and finding things in it.
#pragma once

#include "platform/scene/scene_object.h"

namespace engine {

class Scene {
 public:
  Scene() = delete;

  static const std::string& name();
  static bool Exists(const std::string& name);

  // Replaces the scene by the built-in resource "scenes/NAME" when this frame has been drawn.
  static void Load(std::string name);
  // The same at once. A missing or wrong file throws and leaves the running scene as it is.
  static void LoadNow(const std::string& name);

  static std::vector<SceneObject*> topObjects();

  // These search the active objects, parents before children. Find takes a name, or a path whose
  // first object may be anywhere in the scene.
  static SceneObject* Find(std::string_view path);
  static SceneObject& Require(std::string_view path);
  static std::vector<SceneObject*> FindAllWithTag(std::string_view tag);
  template <class T>
  static std::vector<T*> FindComponents() {
    return SceneObject::SceneRoot().GetComponentsInTree<T>();
  }
  template <class T>
  static T* FindComponent() {
    return SceneObject::SceneRoot().GetComponentInTree<T>();
  }

 private:
  friend class Loop;

  static void LoadPending();
  static void Read(const std::string& name, SceneObject& holder, int depth);
};

}  // namespace engine
