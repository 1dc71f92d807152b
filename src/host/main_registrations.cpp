// What Main registers in each domain, so that the game's code can cross into the host.

#include "host/adaptors/callback_tables.h"
#include "host/adaptors/interface_adaptors.h"
#include "host/adaptors/scene_component_adapter.h"
#include "host/main.h"
#include "platform/script/routine.h"
#include "platform/script/script_json.h"

using namespace engine;

namespace {

// A redirected call brings its instance as a bare pointer, and a null one is turned into a null
// reference error here, before either function below touches the object.
SceneObject& CalledInstance(SceneObject* object) {
  if (!object) throw NullReferenceError("components are on scene objects, and this is none");
  return *object;
}

}  // namespace

void Main::InitializeHotrun() {
  ScriptDomain& domain = *appdomain;
  RegisterJsonRedirections(domain);

  domain.RegisterAdaptor(std::make_unique<SceneComponentAdapter>());
  domain.RegisterAdaptor(std::make_unique<Adapt_IMessage>());
  domain.RegisterAdaptor(std::make_unique<IAsyncStateMachineClassInheritanceAdaptor>());
  domain.RegisterShape("() -> Adapt_IMessage.Adaptor");

  domain.RegisterValueBinder<Vec3>();
  domain.RegisterValueBinder<Quat>();
  domain.RegisterValueBinder<Vec2>();
  domain.RegisterAdaptor(std::make_unique<RoutineAdaptor>());

  RegisterCallbacks(domain, CallbacksBeforeRedirections());
  SetupCLRRedirection();
  SetupCLRRedirection2();
  RegisterCallbacks(domain, CallbacksAfterRedirections());

  domain.RegisterBindings();
}

void Main::SetupCLRRedirection() { appdomain->Redirect("SceneObject.AddComponent", &AddComponent); }

void Main::SetupCLRRedirection2() {
  // GetComponent has two overloads, so a bare &GetComponent would be ambiguous. Naming the
  // signature of AddComponent picks the static one, which has the same parameters and result.
  appdomain->Redirect<decltype(AddComponent)>("SceneObject.GetComponent", &GetComponent);
}

// Game code receives an adaptor as the instance that it carries.
SceneComponent* Main::AddComponent(SceneObject* called, const ScriptType& type) {
  SceneObject& object = CalledInstance(called);
  // An interpreted type has no class of its own in the host, so an adapter component goes on the
  // object in its place. Other types must resolve to a host type under SceneComponent.
  if (type.interpreted()) return &SceneComponentAdapter::Add(object, type);
  return &object.AddComponent(type.RequireHostType(SceneComponent::StaticType()));
}

SceneComponent* Main::GetComponent(SceneObject* called, const ScriptType& type) {
  const SceneObject& object = CalledInstance(called);
  if (type.interpreted()) return SceneComponentAdapter::Find(object, type);
  return object.GetComponent(type.RequireHostType(SceneComponent::StaticType()));
}

// Looks on Main's own object and, unlike the static overload, has no branch for host types: the
// type has to be one that an adapter carries.
SceneComponent* Main::GetComponent(const ScriptType& type) const {
  return SceneComponentAdapter::Find(object(), type);
}
