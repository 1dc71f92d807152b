// Publishes a small copy of the combat camera's picture as "_BlurGlassTex", for the frosted glass
// that the camera draws afterwards.
#pragma once

#include <memory>

#include "rendering/common/full_screen.h"

class BlurGlassVolume : public engine::VolumeComponent {
  ENGINE_CLASS(BlurGlassVolume, engine::VolumeComponent)

 public:
  bool IsActive() const override { return *Enable; }

  engine::BoolParameter Enable{this, false};
  // By how much the copy is smaller than the picture.
  engine::ClampedIntParameter BlurSize{this, 2, 1, 10};
};

class BlurGlassRenderPass : public engine::RenderPass {
 public:
  explicit BlurGlassRenderPass(engine::RenderPassEvent evt) : RenderPass(evt) {}

  void Execute(engine::RenderContext& context, const engine::RenderingData& data) override;
  void Render(engine::CommandBuffer& cmd, const engine::RenderingData& data);

 private:
  StackVolume<BlurGlassVolume> _blurGlassVolume;
  engine::TargetId m_source;
};

class BlurGlassRenderFeature : public engine::RendererFeature {
  ENGINE_CLASS(BlurGlassRenderFeature, engine::RendererFeature)

 public:
  engine::RenderPassEvent evt{};

 private:
  void Create() override;
  void AddPasses(engine::PassQueue& queue, const engine::RenderingData& data) override;

  std::unique_ptr<BlurGlassRenderPass> _blurGlassRenderPass;
  StackVolume<BlurGlassVolume> _blurGlassVolume;
};
