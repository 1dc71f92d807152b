// A screen effect made of data alone: one material over the picture of the named cameras. The host
// finds these features by asset name and switches them for the game.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rendering/common/full_screen.h"

struct ScreenEffectConfiguration {
  ENGINE_RECORD(ScreenEffectConfiguration)

  bool enable = false;
  // Names the command buffer and, with "RT" after it, the temporary target.
  std::string renderPassName = "DefaultRenderPass";
  // Read when the feature is created; the other fields are read every frame.
  engine::RenderPassEvent renderPassEvent = engine::RenderPassEvent::AfterPostProcessing;
  engine::Filter filterMode = engine::Filter::Bilinear;
  engine::Format RenderTextureFormat = engine::Format::DefaultHdr;
};

class CustomScreenEffectPass : public engine::RenderPass {
 public:
  // `configuration` must outlive the pass.
  CustomScreenEffectPass(const ScreenEffectConfiguration& configuration, MaterialPtr mat);

  void Execute(engine::RenderContext& context, const engine::RenderingData& data) override;
  void Render(engine::CommandBuffer& cmd, const engine::RenderingData& data);

 private:
  const ScreenEffectConfiguration& _configuration;
  MaterialPtr _mat;
  engine::TargetId m_source;
};

class CustomScreenEffectRenderFeature : public engine::RendererFeature {
  ENGINE_CLASS(CustomScreenEffectRenderFeature, engine::RendererFeature)

 public:
  ScreenEffectConfiguration screenEffectConfiguration;
  std::vector<std::string> targetCameraNames;
  MaterialPtr blitMat;

 private:
  void Create() override;
  void AddPasses(engine::PassQueue& queue, const engine::RenderingData& data) override;

  std::unique_ptr<CustomScreenEffectPass> _customScreenEffectPass;
};
