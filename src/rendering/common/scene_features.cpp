/*
 * Switches on and appends renderer features when enabled, and notes in two lists exactly what it
 * changed, so that disabling undoes only that.
 */
#include "rendering/common/scene_features.h"

#include <algorithm>
#include <utility>

#include "platform/base/describe.h"
#include "platform/pipeline/render_pipeline.h"
#include "platform/scene/scene_object.h"

using namespace engine;

ENGINE_DESCRIBE(SceneFeatures) { ENGINE_FIELDS(features); }

void SceneFeatures::OnEnable() {
  rendererData_ = RenderPipeline::asset() ? RenderPipeline::asset()->rendererData : nullptr;
  if (!rendererData_) throw Error("{}: the pipeline has no renderer data", object().path());
  auto& listed = rendererData_->features;
  for (const auto& feature : features) {
    if (!feature) continue;
    // The exchange yields the old flag, so a feature that was already active is not noted and
    // stays active afterwards.
    if (!std::exchange(feature->active, true)) activated_.push_back(feature);
    if (std::find(listed.begin(), listed.end(), feature) != listed.end()) continue;
    listed.push_back(feature);
    appended_.push_back(feature);
  }
}

void SceneFeatures::OnDisable() {
  // Both lists are emptied as they are read, so a repeated call finds nothing to undo.
  for (const auto& feature : std::exchange(activated_, {})) feature->active = false;
  for (const auto& feature : std::exchange(appended_, {}))
    std::erase(rendererData_->features, feature);
}
