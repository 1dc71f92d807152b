// Binds a class of game code to a scene object in a scene or template file:
//
//   {"type": "HotFixSceneComponentAdapter", "bindClass": "HotFix_Tessary.Torch"}
#pragma once

#include <string>

#include "platform/scene/scene_component.h"
#include "platform/script/script_object.h"

class HotFixSceneComponentAdapter : public engine::SceneComponent {
  ENGINE_CLASS(HotFixSceneComponentAdapter, engine::SceneComponent)

 public:
  // The class's full name. If it derives from SceneComponent, its instance sees this component's
  // object and transform as its own.
  std::string bindClass;

 private:
  void OnCreate() override;
  void OnStart() override { Forward(_startMethod); }
  void OnUpdate() override { Forward(_updateMethod); }
  void OnDestroy() override { Forward(_onDestroyMethod); }

  void Forward(const engine::ScriptMethod& method) const;

  const engine::ScriptType* _classType = nullptr;
  engine::ScriptObject _instance;
  engine::ScriptMethod _updateMethod;
  engine::ScriptMethod _startMethod;
  engine::ScriptMethod _onDestroyMethod;
};
