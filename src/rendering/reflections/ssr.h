// Screen-space reflection: marched at half size, resolved into "_SSRTexture". Scene shaders sample
// that in the next frame, so it lasts as long as the pass.
#pragma once

#include "rendering/common/full_screen.h"

class SSRVolume : public engine::VolumeComponent {
  ENGINE_CLASS(SSRVolume, engine::VolumeComponent)

 public:
  bool IsActive() const override { return *Active; }

  engine::BoolParameter Active{this, false};
  engine::IntParameter Iterations{this, 3};
  engine::IntParameter MaxStepCount{this, 50};
  engine::FloatParameter PixelWidth{this, 0.1F};
  engine::ClampedFloatParameter StepLen{this, 0.1F, 0, 1};
  engine::ClampedFloatParameter BlurRange{this, 0.1F, 0, 10};
};

class SSRPass : public engine::RenderPass {
 public:
  // The result keeps the size that the screen has now.
  SSRPass(engine::RenderPassEvent evt, MaterialPtr mat);
  ~SSRPass() override;

  void Execute(engine::RenderContext& context, const engine::RenderingData& data) override;
  void Render(engine::CommandBuffer& cmd, const engine::RenderingData& data);

 private:
  static constexpr const char* k_RenderTag = "Render SSR Effects";

  void SetParams(const engine::Camera& camera);

  engine::PropertyId tempRT = "_ssrTempRT";
  MaterialPtr SSRMat;
  StackVolume<SSRVolume> _ssrVolume;
  std::shared_ptr<engine::RenderTexture> _ssrRT;
};

class SSRRenderFeature : public engine::RendererFeature {
  ENGINE_CLASS(SSRRenderFeature, engine::RendererFeature)

 public:
  engine::RenderPassEvent _evt{};
  MaterialPtr _mat;

 private:
  void Create() override;
  void AddPasses(engine::PassQueue& queue, const engine::RenderingData& data) override;

  std::unique_ptr<SSRPass> _ssrPass;
  StackVolume<SSRVolume> _ssrVolume;
};
