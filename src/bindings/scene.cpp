// Scene objects, components, transforms, templates, frame tasks and time.
#include "platform/scene/scene.h"

#include "platform/base/type_info.h"
#include "platform/scene/clock.h"
#include "platform/scene/random.h"
#include "platform/scene/template.h"
#include "platform/script/binding.h"
#include "platform/script/routine.h"

using namespace engine;

namespace {

using ComponentByType = SceneComponent*(SceneObject*, const ScriptType&);

const TypeInfo& ComponentNamed(std::string_view name) {
  return TypeInfo::Require(name, SceneComponent::StaticType());
}

SceneComponent& AddNamed(SceneObject& self, std::string_view name) {
  return self.AddComponent(ComponentNamed(name));
}

SceneComponent* GetNamed(SceneObject& self, std::string_view name) {
  return self.GetComponent(ComponentNamed(name));
}

std::vector<SceneComponent*> AllInTree(SceneObject& self, Inactive inactive) {
  return self.GetComponentsInTree<SceneComponent>(inactive);
}

SceneObject& Create(std::string name, SceneObject* parent) {
  return SceneObject::Create(std::move(name), parent);
}

SceneObject& Copy(SceneObject& self, SceneObject* parent) { return self.Instantiate(parent); }

}  // namespace

SCRIPT_BINDINGS(SceneObjects) {
  api.Namespace("Tessary.Engine");

  api.Enum<KeepPose>("KeepPose", {{"Local", KeepPose::Local}, {"World", KeepPose::World}});
  api.Enum<Inactive>("Inactive", {{"Skip", Inactive::Skip}, {"Include", Inactive::Include}});

  api.Class<SceneObject, Object>("SceneObject")
      .Constructor("(name, parent = null)", Create)
      .Method("Instantiate(parent = null)", Copy)
      .Property("name", &SceneObject::name, &SceneObject::SetName)
      .Property("tag", &SceneObject::tag, &SceneObject::SetTag)
      .Property("layer", &SceneObject::layer, &SceneObject::SetLayer)
      .Property("path", &SceneObject::path)
      .Property("activeItself", &SceneObject::activeItself)
      .Property("activeInScene", &SceneObject::activeInScene)
      .Method("SetActive(active)", &SceneObject::SetActive)
      .Property("transform", &SceneObject::transform)
      .Property("parent", &SceneObject::parent)
      .Method("SetParent(parent, keep = KeepPose.World)", &SceneObject::SetParent)
      .Property("childCount", &SceneObject::childCount)
      .Method("GetChild(index)", &SceneObject::child)
      .Property("children", &SceneObject::children)
      .Property("siblingPlace", &SceneObject::siblingPlace, &SceneObject::SetSiblingPlace)
      .Method("Find(path)", &SceneObject::Find)
      .Method("Require(path)", &SceneObject::Require)
      .Redirected<ComponentByType>("AddComponent")
      .Redirected<ComponentByType>("GetComponent")
      .Method("AddComponent(className)", AddNamed)
      .Method("GetComponent(className)", GetNamed)
      .Property("components", &SceneObject::components)
      .Method("ComponentsInTree(inactive = Inactive.Skip)", AllInTree)
      .Method("Destroy", &SceneObject::Destroy)
      .Method("DestroyNow", &SceneObject::DestroyNow)
      .Method("KeepAcrossScenes", &SceneObject::KeepAcrossScenes);

  api.Class<SceneComponent, Object>("SceneComponent")
      .Derivable()
      .Property("sceneObject", &SceneComponent::object)
      .Property("transform", &SceneComponent::transform)
      .Property("enabled", &SceneComponent::enabled, &SceneComponent::SetEnabled)
      .Method("StartTask(task)", &SceneComponent::StartTask)
      .Method("StopAllTasks", &SceneComponent::StopAllTasks)
      .Method("Destroy", &SceneComponent::Destroy)
      .Method("DestroyNow", &SceneComponent::DestroyNow);

  api.Class<Transform, SceneComponent>("Transform")
      .Property("parent", &Transform::parent)
      .Property("localPosition", &Transform::localPosition, &Transform::SetLocalPosition)
      .Property("localRotation", &Transform::localRotation, &Transform::SetLocalRotation)
      .Property("localAngles", &Transform::localAngles, &Transform::SetLocalAngles)
      .Property("localScale", &Transform::localScale, &Transform::SetLocalScale)
      .Property("position", &Transform::position, &Transform::SetPosition)
      .Property("rotation", &Transform::rotation, &Transform::SetRotation)
      .Property("worldAngles", &Transform::worldAngles, &Transform::SetWorldAngles)
      .Property("worldScale", &Transform::worldScale)
      .Property("right", &Transform::right)
      .Property("up", &Transform::up)
      .Property("forward", &Transform::forward)
      .Method("ToWorld(localPoint)", &Transform::ToWorld)
      .Method("ToLocal(worldPoint)", &Transform::ToLocal);

  api.Class<Template, Asset>("Template")
      .Property("root", &Template::root)
      .Method("Instantiate(parent = null)", &Template::Instantiate);

  api.StaticClass("Scene")
      .StaticProperty("name", Scene::name)
      .Static("Load(name)", Scene::Load)
      .StaticProperty("topObjects", Scene::topObjects)
      .Static("Find(path)", Scene::Find)
      .Static("FindAllWithTag(tag)", Scene::FindAllWithTag);
}

SCRIPT_BINDINGS(Time) {
  api.Namespace("Tessary.Engine");

  api.StaticClass("Clock")
      .StaticProperty("time", Clock::time)
      .StaticProperty("deltaTime", Clock::deltaTime)
      .StaticProperty("realTime", Clock::realTime)
      .StaticProperty("unixTime", Clock::unixTime)
      .StaticProperty("frameCount", Clock::frameCount)
      .Field("physicsStep", &Clock::kPhysicsStep);

  api.StaticClass("RandomNumbers")
      .Static("Value", Random::Value)
      .Static("Range(from, to)", [](float from, float to) { return Random::Range(from, to); })
      .Static("Range(from, to)", [](int from, int to) { return Random::Range(from, to); });

  api.Class<TaskHandle>("TaskHandle")
      .Property("done", &TaskHandle::done)
      .Method("Stop", &TaskHandle::Stop);

  api.Class<HostTask>("HostTask").Method("MoveNext", &HostTask::MoveNext);
}
