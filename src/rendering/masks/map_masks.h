// The two half-size masks that the map's sprites read: where ice lies, and where roles stand whose
// ghosts show through the scenery. Their targets go back to the pool when the camera ends.
#pragma once

#include "platform/pipeline/renderer_feature.h"

// Works on the descriptor and mask id that SetUp is given, so SetUp comes before the pass runs. It
// declares no CleanUpFrame, unlike Outline2dMaskPass, so no per-frame release happens through that
// hook.
class CustomIceRenderPass : public engine::RenderPass {
 public:
  using RenderPass::RenderPass;

  // The descriptor comes by value, so the pass can change its size or format without touching the
  // camera's own.
  void SetUp(engine::TargetDescriptor renderTextureDescriptor, engine::TargetId renderTargetHandle);
  void Configure(engine::CommandBuffer& cmd, const engine::TargetDescriptor& cameraTarget) override;
  void Execute(engine::RenderContext& context, const engine::RenderingData& data) override;

  engine::TargetId attachmentHandle;
  engine::TargetDescriptor descriptor;

 private:
  // This tag is the only drawing filter the pass stores; it keeps no layer settings of its own.
  std::vector<engine::PropertyId> m_ShaderTagIds{"CustomIce"};
};

class CustomIceRenderFeature : public engine::RendererFeature {
  ENGINE_CLASS(CustomIceRenderFeature, engine::RendererFeature)

 public:
  // Value-initialised, so a feature with no stored setting still has a defined event.
  engine::RenderPassEvent evt{};

 private:
  void Create() override;
  void AddPasses(engine::PassQueue& queue, const engine::RenderingData& data) override;

  // Null until the pass is built; the feature is its only owner.
  std::unique_ptr<CustomIceRenderPass> _customIceRenderPass;
  // A lasting id for a target that is itself temporary: the same id serves each frame.
  engine::TargetId _customIceTargetHandle{"CustomIceHandle"};
};

class CustomMaskRenderPass : public engine::RenderPass {
 public:
  using RenderPass::RenderPass;

  void SetUp(engine::TargetDescriptor renderTextureDescriptor, engine::TargetId roleGhostHandle);
  void Configure(engine::CommandBuffer& cmd, const engine::TargetDescriptor& cameraTarget) override;
  void Execute(engine::RenderContext& context, const engine::RenderingData& data) override;

  engine::TargetId _roleGhostHandle;
  engine::TargetDescriptor descriptor;

 private:
  // A single tag, where the ice pass keeps a list of them.
  engine::PropertyId _roleGhostShaderTag = "RoleGhost";
};

class CustomMaskRenderFeature : public engine::RendererFeature {
  ENGINE_CLASS(CustomMaskRenderFeature, engine::RendererFeature)

 public:
  engine::RenderPassEvent evt{};

 private:
  void Create() override;
  void AddPasses(engine::PassQueue& queue, const engine::RenderingData& data) override;

  std::unique_ptr<CustomMaskRenderPass> _customMaskRenderPass;
  engine::TargetId _ghostMaskHandle{"CustomGhostMaskHandle"};
};
