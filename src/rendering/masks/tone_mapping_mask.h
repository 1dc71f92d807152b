// Publishes the objects that tone mapping treats apart as "_ToneMappingMask", for every camera but
// the UI's.
#pragma once

#include "rendering/common/full_screen.h"

// Carries both the switch and the choice of objects: `Enable` decides whether the pass is queued
// at all, and `Mask` which layers it then draws.
class ToneMappingVolume : public engine::VolumeComponent {
  ENGINE_CLASS(ToneMappingVolume, engine::VolumeComponent)

 public:
  bool IsActive() const override { return *Enable; }

  engine::BoolParameter Enable{this, false};
  engine::LayerMaskParameter Mask{this, {}};
};

class ToneMappingPass : public engine::RenderPass {
 public:
  using RenderPass::RenderPass;

  void SetUp(engine::TargetDescriptor renderTextureDescriptor, engine::TargetId renderTargetHandle);
  void Configure(engine::CommandBuffer& cmd, const engine::TargetDescriptor& cameraTarget) override;
  void Execute(engine::RenderContext& context, const engine::RenderingData& data) override;
  void CleanUpFrame(engine::CommandBuffer& cmd) override;

  engine::TargetId attachmentHandle;
  engine::TargetDescriptor descriptor;

 private:
  // The pass and the feature each hold their own access to this volume type. The feature's decides
  // whether the pass runs; this one supplies the layers.
  StackVolume<ToneMappingVolume> volume;
  engine::FilteringSettings m_FilteringSettings;
  // An object has to pass two filters to enter the mask: a layer in `Mask` and a shader pass with
  // this tag.
  std::vector<engine::PropertyId> m_ShaderTagIds{"AlphaBuffer"};
};

class ToneMappingRenderFeature : public engine::RendererFeature {
  ENGINE_CLASS(ToneMappingRenderFeature, engine::RendererFeature)

 public:
  engine::RenderPassEvent _evt{};

 private:
  void Create() override;
  void AddPasses(engine::PassQueue& queue, const engine::RenderingData& data) override;

  StackVolume<ToneMappingVolume> volume;
  std::unique_ptr<ToneMappingPass> _toneMappingPass;
  // Only the feature and its pass use this id; shaders read the mask under its published name.
  engine::TargetId _toneMappingMaskHandle{"toneMapppingMask"};
};
