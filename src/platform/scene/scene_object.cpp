/*
 * Keeps the tree of objects, in which a parent owns its children, and passes changes on to
 * components and watchers. A tree is live when it hangs below SceneRoot; a template or a fresh
 * clone does not, and gets no events. Adopt, Disown and Attach change the structure silently, so a
 * caller that wants events follows them with UpdateActive, Wake or NotifyWatchers. A removed child
 * can leave a null slot behind, which loops skip until CloseGaps.
 */
#include "platform/scene/scene_object.h"

#include <algorithm>

#include "platform/base/describe.h"
#include "platform/base/log.h"
#include "platform/scene/destruction.h"

namespace engine {

ENGINE_DESCRIBE(SceneObject) {
  type.Field("name", &SceneObject::name_);
  type.Field("tag", &SceneObject::tag_);
  type.Property("layer", &SceneObject::layer, &SceneObject::SetLayer);
  type.Property("active", &SceneObject::activeItself, &SceneObject::SetActive);
}

SceneObject::SceneObject(std::string name) : name_(std::move(name)) { transform_.object_ = this; }

SceneObject& SceneObject::SceneRoot() {
  // Never destroyed: Loop::Shutdown ends the scene while every layer is still there.
  static SceneObject& root = *[] {
    Owned scene = CreateDetached("");
    scene->isScene_ = true;
    // The root has no parent to take this flag from, and the active states below are derived from
    // it.
    scene->activeInScene_ = true;
    return scene.release();
  }();
  return root;
}

SceneObject::Owned SceneObject::CreateDetached(std::string name) {
  return Owned(new SceneObject(std::move(name)));
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
  SceneObject& object = (parent ? *parent : SceneRoot()).Adopt(CreateDetached(std::move(name)));
  object.UpdateActive();
  object.NotifyWatchers();
  return object;
}

SceneObject& SceneObject::Instantiate(SceneObject* parent) const {
  return Instantiate(parent, [](SceneObject&) {});
}

SceneObject& SceneObject::Instantiate(SceneObject* parent,
                                      FunctionRef<void(SceneObject&)> prepare) const {
  if (!alive()) ThrowDeadHandle(true);
  Owned copy = Clone();
  // The copy is still outside the scene, so what prepare sets is in place before any OnCreate.
  prepare(*copy);
  SceneObject& object = (parent ? *parent : SceneRoot()).Adopt(std::move(copy));
  object.NotifyWatchers();
  object.UpdateActive();
  return object;
}

SceneObject::Owned SceneObject::Clone() const {
  Copies copies;
  // The structure is built first and every original is paired with its copy. With the full map at
  // hand, the second pass can look up the copy of an object or component that comes later in the
  // tree.
  Owned tree = CloneStructure(copies);
  const CloneMap map(copies.begin(), copies.end());
  for (const auto& [original, copy] : copies) original->Type().Copy(*copy, *original, map);
  return tree;
}

SceneObject::Owned SceneObject::CloneStructure(Copies& copies) const {
  Owned copy = CreateDetached(name_);
  copies.emplace_back(this, copy.get());
  copies.emplace_back(&transform_, &copy->transform_);
  for (const auto& component : components_) {
    copies.emplace_back(component.get(), &copy->Attach(component->Type()));
  }
  for (const Owned& child : children_) {
    if (child) copy->Adopt(child->CloneStructure(copies));
  }
  return copy;
}

void SceneObject::SetLayer(int layer) {
  if (layer < 0 || layer >= kLayerCount) throw Error("there is no layer {}", layer);
  layer_ = layer;
}

std::string SceneObject::path() const { return parent() ? parent()->path() + "/" + name_ : name_; }

void SceneObject::RequireUsable() const {
  if (ending_) throw Error("\"{}\" has been destroyed", name_);
}

// Active state

void SceneObject::SetActive(bool active) {
  if (std::exchange(activeItself_, active) != active) UpdateActive();
}

// All flags are right before the first handler runs, so handlers see a consistent tree.
void SceneObject::UpdateActive() {
  std::vector<SceneComponent*> affected;
  UpdateActiveFlags(affected);
  SendActiveEvents(affected);
}

void SceneObject::UpdateActiveFlags(std::vector<SceneComponent*>& affected) {
  const bool active = activeItself_ && !ending_ && parent_ && parent_->activeInScene_;
  // An unchanged flag ends the descent, as nothing below can have changed through this object.
  // Below a parent that wakes, a child with activeItself_ off stays false, and its whole branch is
  // left out.
  if (std::exchange(activeInScene_, active) == active) return;
  for (const auto& component : components_) affected.push_back(component.get());
  for (const Owned& child : children_) {
    if (child) child->UpdateActiveFlags(affected);
  }
}

void SceneObject::SendActiveEvents(const std::vector<SceneComponent*>& affected) {
  // Tasks of deactivated objects stop first, then all components are created, then all are enabled
  // or disabled. A handler may change the tree in between, so each step looks at the present state
  // and not at why the component was listed.
  for (SceneComponent* component : affected) {
    if (!component->object_->activeInScene_) component->StopAllTasks();
  }
  for (SceneComponent* component : affected) component->CreateIfDue();
  for (SceneComponent* component : affected) component->UpdateRunning();
}

// Hierarchy

void SceneObject::SetParent(SceneObject* parent, KeepPose keep) {
  SceneObject& target = parent ? *parent : SceneRoot();
  if (ending_ || &target == parent_) return;
  if (!parent_) throw Error("\"{}\" is a template; instantiate it first", name_);
  if (target.IsWithin(*this)) throw Error("\"{}\" cannot be put below itself", name_);
  // This has to come before Disown. Adopt makes the same check, but by then the tree would have
  // been taken from its former parent, and the exception would destroy it.
  target.RequireUsable();

  // The world pose depends on the former parent, so it is read before the move.
  const Vec3 position = transform_.position();
  const Quat rotation = transform_.rotation();
  const Vec3 scale = transform_.worldScale();
  SceneObject* former = parent_;
  target.Adopt(former->Disown(*this));
  keptAcrossScenes_ = false;
  if (keep == KeepPose::World) transform_.SetWorldPose(position, rotation, scale);

  UpdateActive();
  for (SceneComponent* component : GetComponentsInTree<SceneComponent>(Inactive::Include)) {
    if (component->alive() && component->stage_ != SceneComponent::Stage::New) {
      Guarded([&] { component->OnParentChanged(); });
    }
  }
  // Watchers above the old place are no longer reached from this object, so they are told
  // separately.
  NotifyWatchersFrom(former);
  NotifyWatchers();
}

SceneObject& SceneObject::Adopt(Owned child) {
  RequireUsable();
  // Gaps are closed once they make up more than half the slots: with 3 children, 6 slots stay and
  // 7 are compacted. That spreads the cost over many removals.
  if (std::ssize(children_) > 2 * childCount_) CloseGaps();
  child->parent_ = this;
  child->slot_ = static_cast<int>(children_.size());
  ++childCount_;
  return *children_.emplace_back(std::move(child));
}

SceneObject::Owned SceneObject::Disown(SceneObject& child) {
  // The slot is left null, so the other children keep their numbers. Taking B from A, B, C leaves
  // C at slot 2; taking C as well drops both trailing slots. The child must be one of this
  // object's, as its slot is not checked.
  Owned owned = std::move(children_[child.slot_]);
  child.parent_ = nullptr;
  --childCount_;
  while (!children_.empty() && !children_.back()) children_.pop_back();
  return owned;
}

void SceneObject::CloseGaps() const {
  if (std::ssize(children_) == childCount_) return;
  std::erase(children_, nullptr);
  for (int slot = 0; slot < childCount_; ++slot) children_[slot]->slot_ = slot;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

SceneObject& SceneObject::child(int index) const {
  if (index < 0 || index >= childCount_) throw Error("\"{}\" has no child {}", path(), index);
  CloseGaps();
  return *children_[index];
}

std::vector<SceneObject*> SceneObject::children() const {
  std::vector<SceneObject*> list;
  list.reserve(childCount_);
  for (const Owned& child : children_) {
    if (child) list.push_back(child.get());
  }
  return list;
}

int SceneObject::siblingPlace() const {
  if (parent_) parent_->CloseGaps();
  return slot_;
}

void SceneObject::SetSiblingPlace(int index) {
  if (!parent_) return;
  std::vector<Owned>& siblings = parent_->children_;
  const int target = std::clamp(index, 0, parent_->childCount_ - 1);
  // siblingPlace closes the gaps, so each swap is between two children. Stepping by neighbours
  // keeps the order of the others: moving A to place 2 in A, B, C, D gives B, C, A, D.
  for (int at = siblingPlace(); at != target; at = slot_) {
    const int next = at < target ? at + 1 : at - 1;
    std::swap(siblings[at], siblings[next]);
    std::swap(siblings[at]->slot_, siblings[next]->slot_);
  }
  NotifyWatchers();
}

void SceneObject::ForEachInTree(Inactive inactive, FunctionRef<void(SceneObject&)> visit) const {
  if (!isScene_) visit(transform_.object());
  // Slots go by index and the size is read again each round, as visit may add children and move
  // the array. The object the walk starts from is visited even if it is inactive.
  for (std::size_t slot = 0; slot < children_.size(); ++slot) {
    const SceneObject* child = children_[slot].get();
    if (child && (child->activeItself_ || inactive == Inactive::Include)) {
      child->ForEachInTree(inactive, visit);
    }
  }
}

SceneObject* SceneObject::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (const Owned& child : children_) {
    if (!child || child->name_ != path.substr(0, slash)) continue;
    if (slash == path.npos) return child.get();
    // Names need not be unique. If the first "Arm" has no "Hand", the path "Arm/Hand" goes on to
    // the next child called "Arm".
    if (SceneObject* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

SceneObject& SceneObject::Require(std::string_view path) const {
  SceneObject* found = Find(path);
  if (!found) throw Error("\"{}\" has no child \"{}\"", this->path(), path);
  return *found;
}

void SceneObject::AddWatcher(SceneComponent& watcher) {
  if (std::find(watchers_.begin(), watchers_.end(), &watcher) == watchers_.end()) {
    watchers_.emplace_back(watcher);
  }
}

void SceneObject::NotifyWatchersFrom(SceneObject* lowest) {
  for (SceneObject* above = lowest; above; above = above->parent_) {
    for (std::size_t i = 0; i < above->watchers_.size(); ++i) {
      if (SceneComponent* watcher = above->watchers_[i].get()) {
        Guarded([&] { watcher->OnSubtreeChanged(*this); });
      }
    }
  }
}

// Components

SceneComponent& SceneObject::AddComponent(const TypeInfo& type) {
  SceneComponent& component = Attach(type);
  Wake(component);
  return component;
}

SceneComponent& SceneObject::Attach(const TypeInfo& type) {
  if (!type.IsA(SceneComponent::StaticType())) throw Error("{} is not a component", type.name());
  return Attach(
      std::unique_ptr<SceneComponent>(static_cast<SceneComponent*>(type.Create().release())));
}

SceneComponent& SceneObject::Attach(std::unique_ptr<SceneComponent> component) {
  RequireUsable();
  if (&component->Type() == &Transform::StaticType()) {
    throw Error("\"{}\" has a transform already", name_);
  }
  component->object_ = this;
  return *components_.emplace_back(std::move(component));
}

std::unique_ptr<SceneComponent> SceneObject::Remove(SceneComponent& component) {
  const auto slot = std::find_if(components_.begin(), components_.end(),
                                 [&](const auto& held) { return held.get() == &component; });
  std::unique_ptr<SceneComponent> owned = std::move(*slot);
  components_.erase(slot);
  return owned;
}

void SceneObject::Wake(SceneComponent& component) {
  component.CreateIfDue();
  component.UpdateRunning();
}

std::vector<SceneComponent*> SceneObject::components() const {
  return GetComponents<SceneComponent>();
}

SceneComponent* SceneObject::GetComponent(const TypeInfo& type) const {
  // The transform answers for its own type and for its bases, so a request for SceneComponent gets
  // the transform and not the first attached component.
  if (Transform::StaticType().IsA(type)) return &transform_;
  for (const auto& component : components_) {
    if (component->Type().IsA(type)) return component.get();
  }
  return nullptr;
}

void SceneObject::ThrowNoComponent(const char* type) const {
  throw Error("\"{}\" has no {}", path(), type);
}

// Destruction

void SceneObject::Destroy() { Destruction::Defer(*this); }

void SceneObject::DestroyNow() {
  if (ending_) return;
  // The whole tree is marked before any handler runs. From here on nothing can be adopted or
  // attached in it, and a nested DestroyNow on a part of it returns at once.
  ForEachInTree(Inactive::Include, [](SceneObject& object) { object.ending_ = true; });
  const std::vector components = GetComponentsInTree<SceneComponent>(Inactive::Include);
  for (SceneComponent* component : components) component->ending_ = true;

  // Handles stay valid through every OnDisable and OnDestroy of the tree.
  UpdateActive();
  // UpdateActive skips a tree whose flags are off already. If an OnDisable calls this in the
  // middle of a SetActive(false), the components after it are still running and get their
  // OnDisable here, before OnDestroy.
  for (SceneComponent* component : components) component->UpdateRunning();
  for (SceneComponent* component : components) component->Finish();
  for (SceneComponent* component : components) component->MarkDestroyed();
  ForEachInTree(Inactive::Include, [](SceneObject& object) { object.MarkDestroyed(); });

  // A tree without a parent stays with whoever holds it. Otherwise the watchers above are given
  // the object after Bury, so it has to outlive that call.
  if (SceneObject* former = parent_) {
    Destruction::Bury(former->Disown(*this));
    NotifyWatchersFrom(former);
  }
}

void SceneObject::KeepAcrossScenes() {
  // Scene::LoadNow looks at the mark of top objects, so the mark goes to the top and keeps the
  // whole tree.
  if (parent()) return parent()->KeepAcrossScenes();
  keptAcrossScenes_ = true;
}

}  // namespace engine
