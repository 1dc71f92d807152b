/*
 * Gathers a camera's draw items once, then records them for any number of draws with different
 * filters and orders. Items stay where they were collected; small entries refer to them by index
 * and carry the values to sort and filter by. For each draw, the sorted entries are filtered down
 * to a list of items, neighbours that can share a draw are merged, and the matching shader passes
 * are recorded.
 */
#include "platform/pipeline/visible_items.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/base/log.h"
#include "platform/pipeline/batcher.h"
#include "platform/pipeline/enabled_set.h"
#include "platform/scene/scene_object.h"

namespace engine {
namespace {

bool HasAnyTag(const Shader& shader, const std::vector<PropertyId>& tags) {
  return std::any_of(tags.begin(), tags.end(),
                     [&](PropertyId tag) { return shader.FindPass(tag); });
}

// Materials are compared by pointer, so two clones with equal settings stay apart. Transform and
// tint are not compared: items that differ only in these still meet in one merge.
bool CanShareADraw(const DrawItem& a, const DrawItem& b) {
  return a.batched && b.batched && a.material == b.material &&
         a.options.texture == b.options.texture && a.options.values == b.options.values;
}

void RecordPasses(CommandBuffer& cmd, const DrawItem& item, const DrawingSettings& drawing) {
  DrawOptions options = item.options;
  if (drawing.overrideMaterial) {
    options.pass = drawing.overridePass;
    // The override material knows nothing of the item's picture, so the item's main texture is
    // handed along unless the options already name one.
    if (!options.texture) options.texture = item.material->Get("_MainTex").AsTexture();
    cmd.DrawMesh(item.mesh, item.objectToWorld, *drawing.overrideMaterial, std::move(options));
    return;
  }
  const auto passes = item.material->shader()->passes();
  // The order of the tags decides, not that of the shader: for tags A, B and passes B, A, B, the
  // passes drawn are 1, 0, 2.
  for (const PropertyId tag : drawing.tags) {
    for (std::size_t i = 0; i < passes.size(); ++i) {
      if (passes[i].tag != tag) continue;
      options.pass = static_cast<int>(i);
      cmd.DrawMesh(item.mesh, item.objectToWorld, *item.material, options);
    }
  }
}

}  // namespace

VisibleItems::VisibleItems(const Camera& camera, Batcher& batcher) : batcher_(batcher) {
  const std::vector<Renderer*> renderers = EnabledSet<Renderer>::OnLayers(camera.layers);
  items_.reserve(renderers.size());
  entries_.reserve(renderers.size());
  const Mat4 view = camera.worldToCamera();
  for (Renderer* renderer : renderers) {
    const std::size_t first = items_.size();
    // If Collect throws, the items it had already appended are still drawn.
    Guarded([&] { renderer->Collect(camera, items_); });
    // One distance for all of a renderer's items keeps them in the order it chose.
    float distance = (view * Vec4(renderer->transform().position(), 1)).z;
    // NaN compares false with everything, which would break the ordering that std::sort requires.
    if (std::isnan(distance)) distance = 0;
    for (std::size_t i = first; i < items_.size(); ++i) {
      const DrawItem& item = items_[i];
      // A skipped item stays in the vector, so the indices of the others hold. Entries refer only
      // to items with a mesh and a material, and later steps rely on that.
      if (!item.mesh || item.mesh->indices().empty()) continue;
      if (!item.material || !item.material->shader()) continue;
      entries_.push_back({i, renderer->object().layer(), item.sorting.value_or(renderer->sorting()),
                          item.material->queue(), distance});
    }
  }
}

void VisibleItems::Record(CommandBuffer& cmd, const DrawingSettings& drawing,
                          const FilteringSettings& filter) {
  const std::vector<const DrawItem*> items = Select(drawing, filter);
  // Only neighbours are joined, since the drawing order must hold: for sprites with textures A, A,
  // B, A this makes three draws, not two. An item that is not batched always forms a run of its
  // own.
  for (auto first = items.begin(); first != items.end();) {
    const DrawItem& item = **first;
    const auto end = std::find_if_not(
        first + 1, items.end(), [&](const DrawItem* next) { return CanShareADraw(item, *next); });
    RecordPasses(cmd, item.batched ? batcher_.Merge({first, end}) : item, drawing);
    first = end;
  }
}

const std::vector<VisibleItems::Entry>& VisibleItems::Sorted(DrawOrder order) {
  const bool nearFirst = order == DrawOrder::Opaque;
  std::vector<Entry>& sorted = sorted_[nearFirst ? 0 : 1];
  // The entries do not change after construction, so a sorted list never goes stale. An empty one
  // is either not made yet or has nothing to sort.
  if (!sorted.empty()) return sorted;
  const auto key = [nearFirst](const Entry& entry) {
    // Distance counts only within the same sorting key and queue. Depths 2, 5, 9 are drawn in that
    // order for opaque draws and as 9, 5, 2 otherwise. The index comes last, because std::sort
    // alone does not keep equal entries in order.
    return std::tuple(entry.sorting, entry.queue, nearFirst ? entry.distance : -entry.distance,
                      entry.index);
  };
  sorted = entries_;
  std::sort(sorted.begin(), sorted.end(),
            [&](const Entry& a, const Entry& b) { return key(a) < key(b); });
  return sorted;
}

std::vector<const DrawItem*> VisibleItems::Select(const DrawingSettings& drawing,
                                                  const FilteringSettings& filter) {
  std::vector<const DrawItem*> selected;
  for (const Entry& entry : Sorted(drawing.order)) {
    // Both ends of the queue range are included.
    if (entry.queue < filter.queues.first || entry.queue > filter.queues.last) continue;
    if (!filter.layers.Contains(entry.layer)) continue;
    const DrawItem& item = items_[entry.index];
    const Shader* shader = item.material->shader().get();
    if (shader && HasAnyTag(*shader, drawing.tags)) selected.push_back(&item);
  }
  return selected;
}

}  // namespace engine
