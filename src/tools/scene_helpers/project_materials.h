// What lets the collectors' scenes cover the whole project without a list that could go stale.
#pragma once

#include "platform/pipeline/renderer_feature.h"
#include "tools/scene_helpers/shader_variants.h"

// Adds to the list of the collector on its object every material file among the built-in resources,
// and a material for each combination of each shader's keywords.
class ProjectMaterials : public engine::SceneComponent {
  ENGINE_CLASS(ProjectMaterials, engine::SceneComponent)

  void OnCreate() override;
};

// A camera draws only the passes whose tags it knows. This draws the scene's meshes with all the
// passes of their shaders as well, out of sight.
class EveryPassFeature : public engine::RendererFeature {
  ENGINE_CLASS(EveryPassFeature, engine::RendererFeature)

  class Pass : public engine::RenderPass {
    void Configure(engine::CommandBuffer& cmd, const engine::TargetDescriptor& target) override;
    void Execute(engine::RenderContext& context, const engine::RenderingData& data) override;
  };

  void Create() override {}
  void AddPasses(engine::PassQueue& queue, const engine::RenderingData& data) override;

  Pass pass_;
};
