/*
 * Holds what all kinds of renderers share: a sorting layer with its rank, a first material that
 * can be replaced by a private copy, and membership in the set of enabled renderers from which
 * each camera gathers its items. Names are turned into ranks when they are set, so sorting only
 * compares numbers.
 */
#include "platform/pipeline/renderer.h"

#include <algorithm>

#include "platform/assets/built_in_resources.h"
#include "platform/base/describe.h"
#include "platform/pipeline/enabled_set.h"

namespace engine {
namespace {

constexpr std::string_view kDefaultLayer = "Default";
constexpr const char* kSortingLayersPath = "pipeline/sorting_layers";

// The names of the sorting layers, from the back to the front.
class SortingLayers : public Asset {
  ENGINE_CLASS(SortingLayers, Asset)

 public:
  int IndexOf(std::string_view name) const {
    const auto found = std::find(names_.begin(), names_.end(), name);
    if (found == names_.end()) throw Error("{} lists no \"{}\"", kSortingLayersPath, name);
    return static_cast<int>(found - names_.begin());
  }

 private:
  std::vector<std::string> names_;
};

ENGINE_DESCRIBE(SortingLayers) { type.Field("names", &SortingLayers::names_); }

}  // namespace

int SortingLayerRank(std::string_view name) {
  // The default layer is 0 by definition, so renderers that stay on it never need the list.
  if (name == kDefaultLayer) return 0;
  static const auto layers = BuiltIn().Require<SortingLayers>(kSortingLayersPath);
  // For a list of "Back", "Default", "Front" the ranks are -1, 0 and 1. The list must contain
  // "Default", or every other name throws too.
  return layers->IndexOf(name) - layers->IndexOf(kDefaultLayer);
}

ENGINE_DESCRIBE(Renderer) {
  type.Property("material", &Renderer::commonMaterial, &Renderer::SetCommonMaterial);
  type.Field("materials", &Renderer::commonMaterials);
  type.Property("sortingLayer", &Renderer::sortingLayer, &Renderer::SetSortingLayer);
  ENGINE_FIELDS(sortingOrder);
}

std::shared_ptr<Material> Renderer::commonMaterial() const {
  return commonMaterials.empty() ? DefaultMaterial() : commonMaterials.front();
}

std::shared_ptr<Material> Renderer::material() {
  const auto current = commonMaterial();
  // The first call clones and remembers the copy; later calls find the same pointer and return it.
  // If another material has been put in its place since, the next call clones that one.
  if (current && current != ownMaterial_.lock()) SetMaterial(current->Clone());
  return commonMaterial();
}

void Renderer::SetCommonMaterial(std::shared_ptr<Material> material) {
  // Setting the default on a renderer without materials leaves the list empty, so it goes on using
  // DefaultMaterial.
  if (material == commonMaterial()) return;
  if (commonMaterials.empty()) commonMaterials.emplace_back();
  commonMaterials.front() = std::move(material);
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
  ownMaterial_ = material;
  SetCommonMaterial(std::move(material));
}

void Renderer::SetSortingLayer(std::string name) {
  // The rank comes first because an unknown name throws here, before either member has changed.
  layerRank_ = SortingLayerRank(name);
  sortingLayer_ = std::move(name);
}

std::shared_ptr<Material> Renderer::DefaultMaterial() const {
  static const auto material = Material::FromShader("Pipeline/Sprite");
  return material;
}

void Renderer::OnEnable() { EnabledSet<Renderer>::Add(*this); }
void Renderer::OnDisable() { EnabledSet<Renderer>::Remove(*this); }

}  // namespace engine
