// Scene components written in game code. An adaptor component carries each instance and forwards
// the component events to its methods of the same names.
#pragma once

#include <array>
#include <optional>

#include "platform/physics/contacts.h"
#include "platform/scene/scene_component.h"
#include "platform/script/script_domain.h"

class SceneComponentAdapter final : public engine::CrossBindingAdaptor {
 public:
  static constexpr const char* kBaseType = "Tessary.Engine.SceneComponent";

  class Adaptor final : public engine::SceneComponent,
                        public engine::ContactListener,
                        public engine::AdaptorObject {
    ENGINE_CLASS(Adaptor, engine::SceneComponent)

   public:
    const engine::ScriptObject& ILInstance() const override { return instance; }

    // Public, because whoever attaches the instance sends these two; the scene's own came too
    // early. The instance is told of its creation once.
    void OnCreate() override;
    void OnEnable() override;

    engine::ScriptObject instance;
    engine::ScriptDomain* appdomain = nullptr;

   private:
    enum Event {
      kCreate,
      kEnable,
      kStart,
      kUpdate,
      kPhysicsStep,
      kDestroy,
      kCollisionBegin,
      kCollisionStay,
      kCollisionEnd,
      kTriggerBegin,
      kTriggerStay,
      kTriggerEnd,
      kEventCount
    };

    void OnStart() override;
    void OnUpdate() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;
    void OnCollisionBegin(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionEnd(const engine::Collision& collision) override;
    void OnTriggerBegin(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerEnd(engine::Collider& other) override;

    template <class... Args>
    void Forward(Event event, const char* name, const Args&... args);

    // Empty until looked up; then the method, or none.
    std::array<std::optional<engine::ScriptMethod>, kEventCount> methods_;
  };

  std::string_view BaseType() const override { return kBaseType; }
  std::string_view AdaptorType() const override { return "SceneComponentAdapter.Adaptor"; }
  // The adaptor is on no scene object, and so gets no events.
  std::unique_ptr<engine::AdaptorObject> CreateAdaptor(
      engine::ScriptDomain& domain, engine::ScriptObject instance) const override;

  // Puts a new instance of the game's class on the object. Its constructor does not run.
  static Adaptor& Add(engine::SceneObject& object, const engine::ScriptType& type);
  // The first adaptor on the object whose instance is of exactly that class, or null.
  static Adaptor* Find(const engine::SceneObject& object, const engine::ScriptType& type);
};
