#include "host/scripting/hot_fix_scene_component_adapter.h"

#include "host/main.h"
#include "platform/base/describe.h"
#include "platform/script/script_domain.h"

using namespace engine;

ENGINE_DESCRIBE(HotFixSceneComponentAdapter) { ENGINE_FIELDS(bindClass); }

void HotFixSceneComponentAdapter::OnCreate() {
  ScriptDomain* domain = Main::instance ? Main::instance->appdomain : nullptr;
  _classType = domain ? domain->FindType(bindClass) : nullptr;
  if (!_classType) throw Error("{}: no class \"{}\" is loaded", object().path(), bindClass);
  if (!_classType->interpreted()) return;

  _instance = _classType->Instantiate(this);
  _updateMethod = _classType->FindMethod("OnUpdate", 0);
  _startMethod = _classType->FindMethod("OnStart", 0);
  _onDestroyMethod = _classType->FindMethod("OnDestroy", 0);
  Forward(_classType->FindMethod("OnCreate", 0));
}

void HotFixSceneComponentAdapter::Forward(const ScriptMethod& method) const {
  if (method) method.Invoke<void>(_instance);
}
