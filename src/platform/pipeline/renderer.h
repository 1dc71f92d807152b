// The base of everything that cameras draw. A derived class hands in meshes; the pipeline filters,
// sorts, batches and draws them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/commands.h"
#include "platform/scene/scene_component.h"

namespace engine {

class Camera;

// Comes before the material's queue and the distance: higher is drawn later.
struct SortingKey {
  // From SortingLayerRank.
  int layer = 0;
  int order = 0;

  auto operator<=>(const SortingKey&) const = default;
};

// The place of a layer in assets/pipeline/sorting_layers.json, counted from "Default". Throws for
// a name that is not listed there.
int SortingLayerRank(std::string_view name);

// Items that sort alike are drawn in the order in which they were handed in.
struct DrawItem {
  // An item without a mesh or a material is left out.
  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> material;
  Mat4 objectToWorld{1};
  // The index range, texture, tint and values of this draw. The pipeline chooses the pass.
  DrawOptions options;
  // In place of the renderer's own.
  std::optional<SortingKey> sorting;
  // Promises a small mesh of triangles that never changes and is drawn whole. Neighbours with the
  // same material, texture and values then become one draw, with their vertices in world space.
  bool batched = false;
};

class Renderer : public SceneComponent {
  ENGINE_CLASS(Renderer, SceneComponent)

 public:
  // Appends what `camera` is to draw. Called once for each camera that sees the object's layer,
  // after the frame's updates. It must not change the scene.
  virtual void Collect(const Camera& camera, std::vector<DrawItem>& items) = 0;

  // The first of `commonMaterials`, or else the default of this kind of renderer. A change to it
  // shows on everything that uses it.
  std::shared_ptr<Material> commonMaterial() const;
  // The same after it has been replaced, once, by a copy that only this renderer uses.
  std::shared_ptr<Material> material();
  // Replaces the first material by this very one.
  void SetCommonMaterial(std::shared_ptr<Material> material);
  // The same, and `material()` gives it back instead of a copy.
  void SetMaterial(std::shared_ptr<Material> material);

  const std::string& sortingLayer() const { return sortingLayer_; }
  void SetSortingLayer(std::string name);
  SortingKey sorting() const { return {layerRank_, sortingOrder}; }

  // In a file, "materials"; or "material" for just one.
  std::vector<std::shared_ptr<Material>> commonMaterials;
  int sortingOrder = 0;

 protected:
  // Unlit and alpha-blended: the texture times the vertex colours.
  virtual std::shared_ptr<Material> DefaultMaterial() const;

  // An override must call these.
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string sortingLayer_ = "Default";
  int layerRank_ = 0;
  std::weak_ptr<Material> ownMaterial_;
};

}  // namespace engine
