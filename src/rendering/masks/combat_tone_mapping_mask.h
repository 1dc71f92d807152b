// Publishes the roles that the combat camera's tone mapping treats apart as "_CombatRoleMask".
#pragma once

#include "rendering/common/full_screen.h"

// Switches the mask on and chooses its layers. It is off by default, so a profile has to enable it
// before the pass is ever queued.
class CombatToneMappingVolume : public engine::VolumeComponent {
  ENGINE_CLASS(CombatToneMappingVolume, engine::VolumeComponent)

 public:
  bool IsActive() const override { return *Enable; }

  engine::BoolParameter Enable{this, false};
  engine::LayerMaskParameter Mask{this, {}};
};

// Takes its target from the last SetUp, but its layers from the volume at the time of drawing.
class CombatToneMappingPass : public engine::RenderPass {
 public:
  using RenderPass::RenderPass;

  void SetUp(engine::TargetDescriptor renderTextureDescriptor, engine::TargetId renderTargetHandle);
  void Configure(engine::CommandBuffer& cmd, const engine::TargetDescriptor& cameraTarget) override;
  void Execute(engine::RenderContext& context, const engine::RenderingData& data) override;
  void CleanUpFrame(engine::CommandBuffer& cmd) override;

  engine::TargetId attachmentHandle;
  engine::TargetDescriptor descriptor;

 private:
  // Supplies the layers. The feature has its own access to the same volume type for the on and off
  // check.
  StackVolume<CombatToneMappingVolume> CombatVolume;
  engine::FilteringSettings m_FilteringSettings;
  // Narrows the choice further: a renderer needs this tag in its shader as well as a layer in the
  // volume's mask.
  std::vector<engine::PropertyId> m_ShaderTagIds{"CombatAlphaBuffer"};
};

class CombatToneMappingRenderFeature : public engine::RendererFeature {
  ENGINE_CLASS(CombatToneMappingRenderFeature, engine::RendererFeature)

 public:
  // Handed to the pass in Create, so a later change has no effect until the pass is built again.
  engine::RenderPassEvent _evt{};

 private:
  void Create() override;
  void AddPasses(engine::PassQueue& queue, const engine::RenderingData& data) override;

  StackVolume<CombatToneMappingVolume> Combatvolume;
  std::unique_ptr<CombatToneMappingPass> _combatToneMappingPass;
  engine::TargetId _combatToneMappingMaskHandle{"combatToneMapppingMask"};
};
