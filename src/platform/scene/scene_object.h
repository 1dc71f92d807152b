// A node of the scene: a name, a transform, components and children. The scene owns its objects
// and an object owns its components. A plain pointer or reference to either stays valid until the
// frame ends, even if the target is destroyed meanwhile; to keep one longer, use a Handle.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/function_ref.h"
#include "platform/scene/transform.h"

namespace engine {

enum class KeepPose { Local, World };
enum class Inactive { Skip, Include };

class SceneObject final : public Object {
  ENGINE_CLASS(SceneObject, Object)

 public:
  static constexpr int kLayerCount = 32;

  static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

  // Copies an object with all below it: their components, and those components' described fields.
  // References within the tree point to the copies. The copy keeps the name and the local pose.
  // `prepare` runs on it before any of its components gets an event.
  SceneObject& Instantiate(SceneObject* parent = nullptr) const;
  SceneObject& Instantiate(SceneObject* parent, FunctionRef<void(SceneObject&)> prepare) const;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  int layer() const { return layer_; }
  void SetLayer(int layer);
  // "Root/Panel/Label", for messages.
  std::string path() const;

  bool activeItself() const { return activeItself_; }
  // Active itself, below active objects only, and in the scene (not in a template).
  bool activeInScene() const { return activeInScene_; }
  void SetActive(bool active);

  Transform& transform() const { return transform_; }

  // Hierarchy. Null stands for the top of the scene.
  SceneObject* parent() const { return parent_ && !parent_->isScene_ ? parent_ : nullptr; }
  // The object becomes the last child. An object that is being destroyed stays where it is.
  void SetParent(SceneObject* parent, KeepPose keep = KeepPose::World);
  // True for the object itself too.
  bool IsWithin(const SceneObject& ancestor) const;
  int childCount() const { return childCount_; }
  SceneObject& child(int index) const;
  // A copy of the list, so the loop over it may change the hierarchy.
  std::vector<SceneObject*> children() const;
  int siblingPlace() const;
  void SetSiblingPlace(int index);
  // This object and all below it, parents before children. `visit` must not change the hierarchy.
  void ForEachInTree(Inactive inactive, FunctionRef<void(SceneObject&)> visit) const;

  // A child by name, or a descendant by a path such as "Panel/Label", active or not.
  SceneObject* Find(std::string_view path) const;
  SceneObject& Require(std::string_view path) const;

  // Adds a component; on an active object it gets OnCreate and OnEnable before this returns.
  // `prepare` can set its fields before that.
  SceneComponent& AddComponent(const TypeInfo& type);
  template <std::derived_from<SceneComponent> T>
  T& AddComponent() {
    return AddComponent<T>([](T&) {});
  }
  template <std::derived_from<SceneComponent> T, std::invocable<T&> Prepare>
  T& AddComponent(Prepare prepare) {
    T& component = static_cast<T&>(Attach(std::make_unique<T>()));
    prepare(component);
    Wake(component);
    return component;
  }

  // In the order they were added, the transform first.
  std::vector<SceneComponent*> components() const;
  SceneComponent* GetComponent(const TypeInfo& type) const;

  // The first component that is a T, which may be any class or interface; null when there is none.
  template <class T>
  T* GetComponent() const {
    if constexpr (std::is_base_of_v<T, Transform>) return &transform_;
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  T& RequireComponent() const {
    T* found = GetComponent<T>();
    if (!found) ThrowNoComponent(T::kTypeName);
    return *found;
  }
  template <class T>
  T& GetOrAddComponent() {
    T* found = GetComponent<T>();
    return found ? *found : AddComponent<T>();
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    AppendComponents(found);
    return found;
  }
  // On this object or the nearest above it.
  template <class T>
  T* GetComponentAbove() const {
    T* found = GetComponent<T>();
    return found || !parent() ? found : parent()->GetComponentAbove<T>();
  }
  // On this object and all below it, parents first.
  template <class T>
  std::vector<T*> GetComponentsInTree(Inactive inactive = Inactive::Skip) const {
    std::vector<T*> found;
    ForEachInTree(inactive, [&](SceneObject& object) { object.AppendComponents(found); });
    return found;
  }
  template <class T>
  T* GetComponentInTree(Inactive inactive = Inactive::Skip) const {
    const std::vector<T*> found = GetComponentsInTree<T>(inactive);
    return found.empty() ? nullptr : found.front();
  }

  // With all below it: at the end of this frame's update, or at once.
  void Destroy();
  void DestroyNow();

  // The tree that this object belongs to is not destroyed when another scene is loaded.
  void KeepAcrossScenes();

 private:
  friend class ObjectReader;
  friend class Scene;
  friend class SceneComponent;
  friend class Template;
  friend class Transform;

  using Owned = std::unique_ptr<SceneObject>;
  using Copies = std::vector<std::pair<const Object*, Object*>>;

  explicit SceneObject(std::string name);

  // The invisible parent of the scene's top objects.
  static SceneObject& SceneRoot();
  // Trees outside the scene are never active; templates keep their objects that way.
  static Owned CreateDetached(std::string name);
  Owned Clone() const;
  Owned CloneStructure(Copies& copies) const;

  void RequireUsable() const;
  SceneObject& Adopt(Owned child);
  Owned Disown(SceneObject& child);
  void CloseGaps() const;

  SceneComponent& Attach(std::unique_ptr<SceneComponent> component);
  SceneComponent& Attach(const TypeInfo& type);
  std::unique_ptr<SceneComponent> Remove(SceneComponent& component);
  static void Wake(SceneComponent& component);
  [[noreturn]] void ThrowNoComponent(const char* type) const;

  template <class T>
  void AppendComponents(std::vector<T*>& found) const {
    if constexpr (std::is_base_of_v<T, Transform>) found.push_back(&transform_);
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
  }

  void UpdateActive();
  void UpdateActiveFlags(std::vector<SceneComponent*>& affected);
  static void SendActiveEvents(const std::vector<SceneComponent*>& affected);

  void AddWatcher(SceneComponent& watcher);
  void NotifyWatchers() { NotifyWatchersFrom(this); }
  void NotifyWatchersFrom(SceneObject* lowest);

  std::string name_;
  std::string tag_;
  mutable Transform transform_;
  std::vector<std::unique_ptr<SceneComponent>> components_;
  std::vector<Handle<SceneComponent>> watchers_;

  // A child that leaves only empties its slot, so that re-parenting does not depend on the number
  // of siblings. The gaps are closed when an index is needed.
  SceneObject* parent_ = nullptr;
  mutable std::vector<Owned> children_;
  mutable int slot_ = 0;
  int childCount_ = 0;

  int layer_ = 0;
  bool activeItself_ = true;
  bool activeInScene_ = false;
  bool isScene_ = false;
  bool keptAcrossScenes_ = false;
  bool ending_ = false;
};

}  // namespace engine
