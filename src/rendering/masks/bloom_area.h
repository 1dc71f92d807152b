// Publishes what may bloom as "_BloomAreaMask", and says so with the keyword "USE_BLOOMAREA".
#pragma once

#include "platform/pipeline/renderer_feature.h"

// Carries one camera's target settings from SetUp to the clean-up. SetUp must run before the pass
// is queued, because Configure sizes the target from the stored values.
class BloomAreaRenderPass : public engine::RenderPass {
 public:
  using RenderPass::RenderPass;

  void SetUp(engine::TargetDescriptor renderTextureDescriptor, engine::TargetId bloomAreaHandle,
             float ratio, engine::Format renderTextureFormat);
  void Configure(engine::CommandBuffer& cmd, const engine::TargetDescriptor& cameraTarget) override;
  void Execute(engine::RenderContext& context, const engine::RenderingData& data) override;
  void CleanUpFrame(engine::CommandBuffer& cmd) override;

  engine::TargetId _bloomAreaHandle;
  engine::TargetDescriptor descriptor;

 private:
  float _ratio = 1;
  engine::PropertyId _bloomAreaShaderTag = "BloomArea";
};

// Owns a single pass and reuses it for each listed camera, so every SetUp overwrites the values of
// the camera before.
class BloomAreaRenderFeature : public engine::RendererFeature {
  ENGINE_CLASS(BloomAreaRenderFeature, engine::RendererFeature)

 public:
  // Read when Create builds the pass, so a later change waits for the next Create. The settings
  // below are read for each camera.
  engine::RenderPassEvent evt{};
  std::vector<std::string> camNameList;
  float ratio = 0.5F;
  engine::Format renderTextureFormat = engine::Format::R11G11B10;

 private:
  void Create() override;
  void AddPasses(engine::PassQueue& queue, const engine::RenderingData& data) override;

  std::unique_ptr<BloomAreaRenderPass> _bloomAreaRenderPass;
  engine::TargetId _bloomAreaHandle{"_BloomAreaHandle"};
};
