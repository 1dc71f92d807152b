// The base of scene components that exist once.
#pragma once

#include "framework/type_name.h"
#include "platform/base/log.h"
#include "platform/scene/scene.h"

namespace QuillFramework {

template <class T>
class SceneSingleton : public engine::SceneComponent {
 public:
  // The one in the scene, or else a new one on an object that survives scene loads.
  static T& Instance() {
    if (mInstance) return *mInstance;
    const std::vector<T*> found = engine::Scene::FindComponents<T>();
    if (found.empty()) return Create();
    mInstance = found.front();
    if (found.size() > 1) {
      engine::LogWarning("More than 1");
    } else {
      engine::Log("Already exist: {}", mInstance->object().name());
    }
    return *mInstance;
  }

 protected:
  SceneSingleton() = default;

  void OnDestroy() override { mInstance = nullptr; }

 private:
  static T& Create() {
    const std::string name = SimpleTypeName(typeid(T));
    engine::Log("Instance Name: {}", name);
    engine::SceneObject* holder = engine::Scene::Find(name);
    if (!holder) holder = &engine::SceneObject::Create(name);
    mInstance = holder->AddComponent<T>();
    holder->KeepAcrossScenes();
    engine::Log("Add New Singleton {} in Game!", name);
    return *mInstance;
  }

  static inline engine::Handle<T> mInstance;
};

}  // namespace QuillFramework
