// Blurs the combat camera's picture away from a view point. The passes publish a blurred copy as
// "_BlurTex", and the combine material mixes it with the sharp picture.
#pragma once

#include <memory>

#include "rendering/blur/dual_blur.h"

class DualBlur : public engine::VolumeComponent {
  ENGINE_CLASS(DualBlur, engine::VolumeComponent)

 public:
  bool IsActive() const override { return *Enable; }

  engine::BoolParameter Enable{this, false};
  // Meant to be from 0 to 15. Like `_Rounded`, it reaches the shaders through DualBlurPass only.
  engine::FloatParameter BlurRadius{this, 5};
  engine::ClampedFloatParameter _Thresold0{this, 0, 0, 1};
  engine::ClampedFloatParameter _Smoothness{this, 0, 0, 1};
  engine::Vec2Parameter _ViewPoint{this, {0.5F, 0.5F}};
  engine::ClampedFloatParameter _ViewDistance{this, 1, 0, 2};
  engine::ClampedFloatParameter _HeightOffset{this, 1, 0, 2};
  engine::BoolParameter _Rounded{this, false};
};

// Blurs in one step, at a quarter of the size.
class BoxBlurPass : public engine::RenderPass {
 public:
  static constexpr const char* k_RenderTag = "Render BoxBlur";

  BoxBlurPass(engine::RenderPassEvent evt, MaterialPtr mat, MaterialPtr combineMat);

  void Execute(engine::RenderContext& context, const engine::RenderingData& data) override;
  void Render(engine::CommandBuffer& cmd, const engine::RenderingData& data);
  void SetParam();

 private:
  MaterialPtr _blurMat;
  MaterialPtr _combineBlurMat;
  StackVolume<DualBlur> _blurVolume;
  engine::TargetId m_source;
};

// Blurs through a pyramid: smoother and dearer. None of the game's features uses it yet.
class DualBlurPass : public engine::RenderPass {
 public:
  static constexpr const char* k_RenderTag = "Render DualBlur Effects";
  static constexpr int sampleCount = 2;
  static inline const engine::PropertyId TempTargetId = "_TempTargetId";
  static inline const engine::PropertyId _OffsetId = "_Offset";

  // Without `copyRTMat` the sharp picture is a plain copy.
  DualBlurPass(engine::RenderPassEvent evt, MaterialPtr mat, MaterialPtr combineMat,
               MaterialPtr copyRTMat);

  void SetUp(engine::TargetId source) { m_source = std::move(source); }
  void Execute(engine::RenderContext& context, const engine::RenderingData& data) override;
  void Render(engine::CommandBuffer& cmd, const engine::RenderingData& data);
  void SetParam();

 private:
  MaterialPtr _dualBlurMat;
  MaterialPtr _combineBlurMat;
  MaterialPtr _copyRTMat;
  StackVolume<DualBlur> _dualBlur;
  DualBlurData pyramid_{sampleCount, _dualBlurMat};
  engine::TargetId m_source;
};

class BlurRenderFeature : public engine::RendererFeature {
  ENGINE_CLASS(BlurRenderFeature, engine::RendererFeature)

 public:
  engine::RenderPassEvent _RenderPassEvent{};
  MaterialPtr Mat;
  MaterialPtr CombineMat;

 private:
  void Create() override;
  void AddPasses(engine::PassQueue& queue, const engine::RenderingData& data) override;

  StackVolume<DualBlur> _dualBlur;
  std::unique_ptr<BoxBlurPass> _boxBlurPass;
};
