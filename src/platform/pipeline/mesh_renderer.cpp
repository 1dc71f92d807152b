#include "platform/pipeline/mesh_renderer.h"

#include "platform/base/describe.h"
#include "platform/scene/scene_object.h"

namespace engine {

ENGINE_DESCRIBE(MeshFilter) { type.Field("mesh", &MeshFilter::sharedMesh); }

const std::shared_ptr<Mesh>& MeshFilter::mesh() {
  if (sharedMesh && sharedMesh == ownMesh_.lock()) return sharedMesh;
  auto copy = std::make_shared<Mesh>();
  if (sharedMesh) {
    copy->EditVertices().assign(sharedMesh->vertices().begin(), sharedMesh->vertices().end());
    copy->EditIndices().assign(sharedMesh->indices().begin(), sharedMesh->indices().end());
    copy->topology = sharedMesh->topology;
  }
  ownMesh_ = copy;
  sharedMesh = std::move(copy);
  return sharedMesh;
}

ENGINE_DESCRIBE(MeshRenderer) { ENGINE_FIELDS(color); }

void MeshRenderer::Collect(const Camera&, std::vector<DrawItem>& items) {
  const MeshFilter* filter = object().GetComponent<MeshFilter>();
  if (!filter) return;
  DrawItem item{.mesh = filter->sharedMesh,
                .material = sharedMaterial(),
                .objectToWorld = transform().localToWorld(),
                .options = {.tint = color}};
  items.push_back(item);
  for (std::size_t i = 1; i < sharedMaterials.size(); ++i) {
    item.material = sharedMaterials[i];
    items.push_back(item);
  }
}

std::shared_ptr<Material> MeshRenderer::DefaultMaterial() const {
  static const auto material = Material::FromShader("Pipeline/Lit");
  return material;
}

}  // namespace engine
