// Lets a scene have renderer features for as long as it lives.
#pragma once

#include "platform/pipeline/renderer_feature.h"
#include "platform/scene/scene_component.h"

// While it is enabled its features are active, and those that the pipeline's renderer data lacks
// stand at the end of that. Afterwards all is as it was.
class SceneFeatures : public engine::SceneComponent {
  ENGINE_CLASS(SceneFeatures, engine::SceneComponent)

 public:
  std::vector<std::shared_ptr<engine::RendererFeature>> features;

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::shared_ptr<engine::RendererData> rendererData_;
  std::vector<std::shared_ptr<engine::RendererFeature>> activated_;
  std::vector<std::shared_ptr<engine::RendererFeature>> appended_;
};
