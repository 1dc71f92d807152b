#include "host/adaptors/scene_component_adapter.h"

#include "platform/base/describe.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"

using namespace engine;
using Adaptor = SceneComponentAdapter::Adaptor;

ENGINE_DESCRIBE(Adaptor) {}

template <class... Args>
void Adaptor::Forward(Event event, const char* name, const Args&... args) {
  if (!instance) return;
  std::optional<ScriptMethod>& method = methods_[event];
  if (!method) method = instance.type().FindMethod(name, sizeof...(Args));
  if (*method) method->Invoke<void>(instance, args...);
}

void Adaptor::OnCreate() {
  if (!methods_[kCreate]) Forward(kCreate, "OnCreate");
}

void Adaptor::OnEnable() { Forward(kEnable, "OnEnable"); }
void Adaptor::OnStart() { Forward(kStart, "OnStart"); }
void Adaptor::OnUpdate() { Forward(kUpdate, "OnUpdate"); }
void Adaptor::OnPhysicsStep() { Forward(kPhysicsStep, "OnPhysicsStep"); }
void Adaptor::OnDestroy() { Forward(kDestroy, "OnDestroy"); }

void Adaptor::OnCollisionBegin(const Collision& collision) {
  Forward(kCollisionBegin, "OnCollisionBegin", collision);
}
void Adaptor::OnCollisionStay(const Collision& collision) {
  Forward(kCollisionStay, "OnCollisionStay", collision);
}
void Adaptor::OnCollisionEnd(const Collision& collision) {
  Forward(kCollisionEnd, "OnCollisionEnd", collision);
}

void Adaptor::OnTriggerBegin(Collider& other) { Forward(kTriggerBegin, "OnTriggerBegin", other); }
void Adaptor::OnTriggerStay(Collider& other) { Forward(kTriggerStay, "OnTriggerStay", other); }
void Adaptor::OnTriggerEnd(Collider& other) { Forward(kTriggerEnd, "OnTriggerEnd", other); }

std::unique_ptr<AdaptorObject> SceneComponentAdapter::CreateAdaptor(ScriptDomain& domain,
                                                                    ScriptObject instance) const {
  auto adaptor = std::make_unique<Adaptor>();
  adaptor->instance = std::move(instance);
  adaptor->appdomain = &domain;
  return adaptor;
}

Adaptor& SceneComponentAdapter::Add(SceneObject& object, const ScriptType& type) {
  ScriptDomain& domain = type.domain();
  if (!type.IsA(domain.AdaptorFor(kBaseType).BaseType())) {
    throw InvalidCastError("{} is not a scene component", type.fullName());
  }
  Adaptor& adaptor = object.AddComponent<Adaptor>();
  try {
    adaptor.instance = type.Allocate(&adaptor);
  } catch (const ScriptException&) {
    adaptor.DestroyNow();
    throw;
  }
  adaptor.appdomain = &domain;
  adaptor.OnCreate();
  if (adaptor.alive()) adaptor.OnEnable();
  return adaptor;
}

Adaptor* SceneComponentAdapter::Find(const SceneObject& object, const ScriptType& type) {
  for (Adaptor* adaptor : object.GetComponents<Adaptor>()) {
    if (adaptor->instance && &adaptor->instance.type() == &type) return adaptor;
  }
  return nullptr;
}
