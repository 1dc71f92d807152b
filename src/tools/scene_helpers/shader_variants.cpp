/*
 * Two collectors share the same steps: Begin fetches the material, ShowNext gives it the next
 * look, and End detaches and destroys it. Each coroutine waits between looks so that one can be
 * drawn before the next replaces it. They differ in pace and in that the automatic one quits the
 * application.
 */
#include "tools/scene_helpers/shader_variants.h"

#include "platform/assets/built_in_resources.h"
#include "platform/base/application.h"
#include "platform/base/describe.h"
#include "platform/base/log.h"
#include "platform/pipeline/mesh_renderer.h"

using namespace engine;

namespace {

MeshRenderer* RendererOf(const Handle<SceneObject>& obj) {
  return obj ? obj->GetComponent<MeshRenderer>() : nullptr;
}

// The material to switch; null, and logged as such, when there is none.
std::shared_ptr<Material> Begin(const Handle<SceneObject>& obj) {
  BuiltIn().UnloadUnused();
  MeshRenderer* renderer = RendererOf(obj);
  std::shared_ptr<Material> material = renderer ? renderer->material() : nullptr;
  if (!material) Log("null");
  return material;
}

// False when the list is used up. An empty entry leaves the look as it is.
bool ShowNext(Material& shown, const MaterialList& materials, int& index) {
  if (static_cast<size_t>(index) >= materials.size()) return false;
  // The index moves on before the null test, so an empty entry still uses up its turn.
  if (const std::shared_ptr<Material>& next = materials[index++]) {
    // The renderer keeps the same material object; just its shader and properties change.
    shown.SetShader(next->shader());
    shown.CopyPropertiesFrom(*next);
  }
  return true;
}

void End(const Handle<SceneObject>& obj, std::shared_ptr<Material>& shown) {
  // Detached before it is destroyed. The renderer is looked up again because the object may have
  // gone during the waits.
  if (MeshRenderer* renderer = RendererOf(obj)) renderer->SetCommonMaterial(nullptr);
  std::exchange(shown, nullptr)->Destroy();
  BuiltIn().UnloadUnused();
}

}  // namespace

ENGINE_DESCRIBE(CollectShaderVariants) { ENGINE_FIELDS(obj, materials); }

void CollectShaderVariants::OnCreate() {
  index = 0;
  curMat = Begin(obj);
  // SetMat dereferences curMat, so the task must not start without one.
  if (curMat) StartTask(WaitCollect());
}

FrameTask CollectShaderVariants::WaitCollect() {
  co_await Seconds(2);
  co_await SetMat();
}

FrameTask CollectShaderVariants::SetMat() {
  // Waiting comes first, so the last look gets its time too: two materials make three waits, and
  // the third ShowNext returns false.
  do {
    co_await Seconds(0.01);
  } while (ShowNext(*curMat, materials, index));
  End(obj, curMat);
  Log("collect variants end");
}

namespace QuillFramework {

ENGINE_DESCRIBE(AutoCollectShaderVariant) { ENGINE_FIELDS(obj, _materials); }

void AutoCollectShaderVariant::OnCreate() {
  _index = 0;
  _currentMaterial = Begin(obj);
  if (!_currentMaterial) return Application::Quit();
  StartTask(WaitCollect());
}

FrameTask AutoCollectShaderVariant::WaitCollect() {
  // Gives the scene a second before the first switch.
  co_await Seconds(1);
  do {
    co_await NextFrame();
  } while (ShowNext(*_currentMaterial, _materials, _index));
  End(obj, _currentMaterial);
  Application::Quit();
  Log("Collect variants end");
}

}  // namespace QuillFramework

ENGINE_DESCRIBE(CollectMatsFromShader) { ENGINE_FIELDS(obj, shaderName, curMat, materials); }
