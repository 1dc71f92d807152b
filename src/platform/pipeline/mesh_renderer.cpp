/*
 * Supplies the mesh and turns it into draw items, one for each material. Meshes are shared until
 * someone asks a filter for its own through mesh(), which swaps in a private copy that Collect
 * then picks up.
 */
#include "platform/pipeline/mesh_renderer.h"

#include "platform/base/describe.h"
#include "platform/scene/scene_object.h"

namespace engine {

ENGINE_DESCRIBE(MeshFilter) { type.Field("mesh", &MeshFilter::commonMesh); }

const std::shared_ptr<Mesh>& MeshFilter::mesh() {
  // The null test matters: with no mesh and no copy yet, both sides of the comparison would be
  // null and equal. Assigning another mesh later ends the match, so the next call copies that one.
  if (commonMesh && commonMesh == ownMesh_.lock()) return commonMesh;
  auto copy = std::make_shared<Mesh>();
  if (commonMesh) {
    copy->EditVertices().assign(commonMesh->vertices().begin(), commonMesh->vertices().end());
    copy->EditIndices().assign(commonMesh->indices().begin(), commonMesh->indices().end());
    copy->topology = commonMesh->topology;
  }
  // Must come before the move, which empties `copy`.
  ownMesh_ = copy;
  commonMesh = std::move(copy);
  return commonMesh;
}

ENGINE_DESCRIBE(MeshRenderer) { ENGINE_FIELDS(color); }

void MeshRenderer::Collect(const Camera&, std::vector<DrawItem>& items) {
  const MeshFilter* filter = object().GetComponent<MeshFilter>();
  if (!filter) return;
  DrawItem item{.mesh = filter->commonMesh,
                .material = commonMaterial(),
                .objectToWorld = transform().localToWorld(),
                .options = {.tint = color}};
  items.push_back(item);
  // Starts at 1 because the item above already carries the first material. Three materials give
  // three items.
  for (std::size_t i = 1; i < commonMaterials.size(); ++i) {
    item.material = commonMaterials[i];
    items.push_back(item);
  }
}

std::shared_ptr<Material> MeshRenderer::DefaultMaterial() const {
  static const auto material = Material::FromShader("Pipeline/Lit");
  return material;
}

}  // namespace engine
