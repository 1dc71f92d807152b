// Draws the shadows that up to two lights throw onto a plane, and publishes them as "_ShadowRT".
// White means no shadow.
#pragma once

#include "rendering/common/full_screen.h"

class ProjShadowVolume : public engine::VolumeComponent {
  ENGINE_CLASS(ProjShadowVolume, engine::VolumeComponent)

 public:
  bool IsActive() const override { return *Enable; }

  engine::BoolParameter Enable{this, false};
  // Draws the water variant instead of one pass for each light.
  engine::BoolParameter OnWater{this, false};
  engine::LayerMaskParameter ShadowMask{this, {}};

  // Never blended: ProjShadow writes these into the stack's component.
  engine::Vec3 _PlanePoint{0};
  engine::Vec3 _PlaneNormal{0};
  // World position and, in w, intensity.
  std::vector<engine::Vec4> _ProjLightPosList;
  engine::Color _ProjShadowCol = engine::Color::Clear();
  float _ShadowGradient = 0;
};

class EnvironmentLightVolume : public engine::VolumeComponent {
  ENGINE_CLASS(EnvironmentLightVolume, engine::VolumeComponent)

 public:
  engine::ColorParameter EnvironmentColor{this, engine::Color::Black()};
};

class ProjShadowPass : public engine::RenderPass {
 public:
  ProjShadowPass(engine::QueueRange renderQueueRange, engine::RenderPassEvent evt,
                 MaterialPtr blurMat);

  void SetUp(engine::TargetDescriptor renderTextureDescriptor, engine::TargetId renderTargetHandle,
             float ratio);
  void Configure(engine::CommandBuffer& cmd, const engine::TargetDescriptor& cameraTarget) override;
  void Execute(engine::RenderContext& context, const engine::RenderingData& data) override;
  void CleanUpFrame(engine::CommandBuffer& cmd) override;

  engine::TargetId attachmentHandle;
  engine::TargetDescriptor descriptor;
  // Kept for the assets that set it; the shadows are softened by their target's small size alone.
  MaterialPtr blurMat;

 private:
  static constexpr const char* m_ProfilerTag = "Render Shadow Pass";

  void SetGlobals(engine::CommandBuffer& cmd) const;
  void DrawShadows(engine::RenderContext& context);

  engine::FilteringSettings m_FilteringSettings;
  float _ratio = 1;
  std::vector<engine::PropertyId> m_ShaderTagIds{"ProjShadow"};
  StackVolume<ProjShadowVolume> _shadowVolume;
  StackVolume<EnvironmentLightVolume> _environmentLightVolume;
};

class ProjShadowRenderFeature : public engine::RendererFeature {
  ENGINE_CLASS(ProjShadowRenderFeature, engine::RendererFeature)

 public:
  engine::RenderPassEvent _renderPassEvent{};
  MaterialPtr blurMat;
  // The size of the shadow target relative to the camera's.
  float ratio = 0.5F;

 private:
  void Create() override;
  void AddPasses(engine::PassQueue& queue, const engine::RenderingData& data) override;

  std::unique_ptr<ProjShadowPass> _projShadowPass;
  StackVolume<ProjShadowVolume> _shadowVolume;
  engine::TargetId _shadowTargetHandle{"ShadowMapHandle"};
};
