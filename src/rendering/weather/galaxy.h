// A turning star sky for the combat and scene cameras, which burns in and out around a centre.
#pragma once

#include <memory>

#include "rendering/common/full_screen.h"

// Declares the settings of a full-screen sky effect together with the pass and the feature that
// belong to it. The volume is off until Enable is set. The pass is fixed to the slot before the
// transparents and keeps the material from its constructor, while the source target comes in
// separately through SetUp. Pass and feature each hold a StackVolume of their own for the same
// settings.
class GalaxyVolume : public engine::VolumeComponent {
  ENGINE_CLASS(GalaxyVolume, engine::VolumeComponent)

 public:
  bool IsActive() const override { return *Enable; }

  engine::BoolParameter Enable{this, false};
  engine::TextureParameter _DisturbTex{this, nullptr};
  engine::TextureParameter _DissolveTex{this, nullptr};
  engine::CubeMapParameter _CubeMap{this, nullptr};
  engine::Vec4Parameter _DissolveCenter{this, engine::Vec4(0)};
  engine::FloatParameter _RotateSpeedY{this, 0};
  engine::FloatParameter _RotateSpeedX{this, 0};
  engine::FloatParameter _RotateAngleY{this, 0};
  engine::FloatParameter _RotateAngleX{this, 0};
  engine::FloatParameter _DisturbSpeedU{this, 0};
  engine::FloatParameter _DisturbSpeedV{this, 0};
  // After the owner come the default, the lower bound and the upper bound.
  engine::ClampedFloatParameter _dissolveIntensity{this, 0, 0, 1};
  engine::FloatParameter _dissolveWidth{this, 0};
  engine::ClampedFloatParameter _dissolveSmoothness{this, 0, 0, 1};
  engine::FloatParameter _Alpha{this, 0};
  engine::ClampedFloatParameter RayDistance{this, 0, 0, 1};
  // May be brighter than 1.
  engine::ColorParameter _dissolveEmission{this, engine::Color::White()};
};

class GalaxyPass : public engine::RenderPass {
 public:
  explicit GalaxyPass(MaterialPtr mat)
      : RenderPass(engine::RenderPassEvent::BeforeTransparents),
        fullScreenGalaxyMat(std::move(mat)) {}

  void SetUp(engine::TargetId source) { m_source = std::move(source); }
  void Execute(engine::RenderContext& context, const engine::RenderingData& data) override;
  void Render(engine::CommandBuffer& cmd, const engine::RenderingData& data);
  void SetParams();

 private:
  // Taken once, by the constructor. There is no setter, so another material needs a new pass.
  MaterialPtr fullScreenGalaxyMat;
  StackVolume<GalaxyVolume> _galaxyVolume;
  engine::TargetId m_source;
};

class GalaxyRenderFeature : public engine::RendererFeature {
  ENGINE_CLASS(GalaxyRenderFeature, engine::RendererFeature)

 public:
  MaterialPtr GalaxyMat;

 private:
  void Create() override;
  void AddPasses(engine::PassQueue& queue, const engine::RenderingData& data) override;

  // The feature owns the pass, which is destroyed with it.
  std::unique_ptr<GalaxyPass> _galaxyPass;
  StackVolume<GalaxyVolume> _galaxyVolume;
};
