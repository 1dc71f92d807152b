/*
 * Keeps a camera's passes in running order while features enqueue them, and builds a feature's own
 * passes only when they are first needed.
 */
#include "platform/pipeline/renderer_feature.h"

#include <algorithm>

#include "platform/base/describe.h"

namespace engine {

void PassQueue::Enqueue(RenderPass& pass) {
  // Inserting before the first strictly later event keeps equal events in order: a new 300 added
  // to 300, 500 lands between them. The event is read only now, so a later SetEvent does not move
  // the pass.
  const auto firstLater =
      std::find_if(passes_.begin(), passes_.end(),
                   [&](const RenderPass* other) { return other->event() > pass.event(); });
  passes_.insert(firstLater, &pass);
}

ENGINE_DESCRIBE(RendererFeature) { ENGINE_FIELDS(active); }

void RendererFeature::Recreate() {
  // A creation step that throws leaves the feature without its passes.
  created_ = false;
  Create();
  created_ = true;
}

void RendererFeature::Contribute(PassQueue& queue, const RenderingData& data) {
  // If creation throws, the flag stays false and the next camera tries again.
  if (!created_) Recreate();
  if (active) AddPasses(queue, data);
}

ENGINE_DESCRIBE(RendererData) { ENGINE_FIELDS(features); }

std::shared_ptr<RendererFeature> RendererData::Find(std::string_view featureName) const {
  for (const auto& feature : features) {
    if (feature && feature->name == featureName) return feature;
  }
  return nullptr;
}

void RendererData::Recreate() {
  for (const auto& feature : features) {
    if (feature) feature->Recreate();
  }
}

}  // namespace engine
