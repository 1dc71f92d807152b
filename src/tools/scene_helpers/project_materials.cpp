/*
 * Fills a collector's material list from the built-in resources and, separately, draws the scene's
 * meshes into a scratch target. ProjectMaterials appends to the list, so entries already there
 * stay in front. EveryPassFeature queues its single pass, which sets up the target in Configure
 * and submits the draws in Execute.
 */
#include "tools/scene_helpers/project_materials.h"

#include "platform/assets/built_in_resources.h"
#include "platform/base/describe.h"
#include "platform/base/log.h"
#include "platform/pipeline/mesh_renderer.h"
#include "platform/scene/scene.h"

using namespace engine;

namespace {

// Starts with no keyword set and doubles the list for each keyword: A and B give none, A, B and
// AB, so n keywords make 2^n materials.
void AddVariants(const std::shared_ptr<Shader>& shader, MaterialList& list) {
  MaterialList variants{std::make_shared<Material>(shader)};
  for (const PropertyId keyword : shader->keywords()) {
    // The size is read before the loop appends; checking the growing size would never end.
    for (size_t i = 0, without = variants.size(); i < without; ++i) {
      variants.push_back(variants[i]->Clone());
      variants.back()->SetKeyword(keyword, true);
    }
  }
  list.insert(list.end(), variants.begin(), variants.end());
}

// A file that does not load is logged, and the others are still collected.
void AddProjectMaterials(MaterialList& list) {
  for (const std::string& path : BuiltIn().List("shaders", ".shader"))
    Guarded([&] { AddVariants(BuiltIn().Require<Shader>(path), list); });
  for (const std::string& path : BuiltIn().List("", ".json")) {
    Guarded([&] {
      const Json file = Json::ParseFile(BuiltIn().Locate(path + ".json"));
      const Json* type = file.Find("type");
      // Other kinds of JSON file, and those without a "type", are passed over silently.
      if (type && *type == Material::kTypeName) list.push_back(BuiltIn().Require<Material>(path));
    });
  }
  Log("{} materials to draw", list.size());
}

}  // namespace

ENGINE_DESCRIBE(ProjectMaterials) {}

void ProjectMaterials::OnCreate() {
  auto* automatic = object().GetComponent<QuillFramework::AutoCollectShaderVariant>();
  // The automatic collector is preferred, and without it the other one is required. Both wait at
  // least a second before they read their list, so it can still be filled here.
  AddProjectMaterials(automatic ? automatic->_materials
                                : object().RequireComponent<CollectShaderVariants>().materials);
}

ENGINE_DESCRIBE(EveryPassFeature) {}

void EveryPassFeature::AddPasses(PassQueue& queue, const RenderingData& /*data*/) {
  queue.Enqueue(pass_);
}

void EveryPassFeature::Pass::Configure(CommandBuffer& cmd, const TargetDescriptor& /*target*/) {
  const PropertyId scratch = "_EveryPassScratch";
  // A target of its own keeps these draws off the camera's picture.
  cmd.TakeTemporary(scratch, {.width = 8, .height = 8, .depthBits = 24});
  DeclareTarget(scratch);
}

void EveryPassFeature::Pass::Execute(RenderContext& context, const RenderingData& data) {
  std::vector<DrawItem> items;
  for (MeshRenderer* renderer : Scene::FindComponents<MeshRenderer>())
    renderer->Collect(data.camera, items);
  CommandBuffer cmd("EveryPass");
  for (const DrawItem& item : items) {
    // Both are dereferenced or drawn, so an item lacking either is skipped.
    if (item.mesh && item.material) cmd.DrawMesh(item.mesh, item.objectToWorld, *item.material);
  }
  context.Submit(cmd);
}
