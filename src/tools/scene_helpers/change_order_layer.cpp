/*
 * Stores one order number for each direct child that has a renderer or UI sprite, and later writes
 * it back to all of those the child has. Both directions use KeyOf and RenderersOf, so they must
 * agree on the key and the components.
 */
#include "tools/scene_helpers/change_order_layer.h"

#include <array>

#include "platform/base/describe.h"
#include "platform/pipeline/mesh_renderer.h"
#include "platform/pipeline/particle_renderer.h"
#include "platform/pipeline/sprite_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/sprite.h"

namespace DefaultNamespace::EditorMain {

using namespace engine;

namespace {

// The place tells siblings of the same name apart, as in "spark_2" and "spark_3".
std::string KeyOf(const SceneObject& child) {
  return fmt::format("{}_{}", child.name(), child.siblingPlace());
}

// The order here is the precedence when saving. Entries are null for components the child lacks.
std::array<Renderer*, 3> RenderersOf(const SceneObject& child) {
  return {child.GetComponent<ParticleRenderer>(), child.GetComponent<MeshRenderer>(),
          child.GetComponent<SpriteRenderer>()};
}

}  // namespace

ENGINE_DESCRIBE(ChangeOrderLayer) {
  ENGINE_FIELDS(OrderDictionary);
  type.Method("GetOrderLayer", &ChangeOrderLayer::GetOrderLayer);
  type.Method("SetOrderLayer", &ChangeOrderLayer::SetOrderLayer);
}

void ChangeOrderLayer::GetOrderLayer() {
  OrderDictionary.clear();
  for (const SceneObject* child : object().children()) {
    for (const Renderer* renderer : RenderersOf(*child)) {
      // try_emplace keeps the first value: with a particle renderer at 5 and a mesh renderer at 8,
      // 5 is stored, and restoring sets both to 5.
      if (renderer) OrderDictionary.try_emplace(KeyOf(*child), renderer->sortingOrder);
    }
    if (const Sprite* sprite = child->GetComponent<Sprite>())
      OrderDictionary.try_emplace(KeyOf(*child), sprite->depth());
  }
}

void ChangeOrderLayer::SetOrderLayer() {
  for (const SceneObject* child : object().children()) {
    const auto stored = OrderDictionary.find(KeyOf(*child));
    if (stored == OrderDictionary.end()) continue;
    for (Renderer* renderer : RenderersOf(*child)) {
      if (renderer) renderer->sortingOrder = stored->second;
    }
    if (Sprite* sprite = child->GetComponent<Sprite>()) sprite->SetDepth(stored->second);
  }
}

}  // namespace DefaultNamespace::EditorMain
