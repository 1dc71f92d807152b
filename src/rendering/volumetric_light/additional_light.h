// Light shafts around the scene's lamps: a small light map, blurred and laid over the frame. The
// map travels between the steps as "_VolumetricLightMap"; the frame is the source of every blit.
#pragma once

#include "rendering/common/full_screen.h"

class AdditionalVolumetricLightVolume : public engine::VolumeComponent {
  ENGINE_CLASS(AdditionalVolumetricLightVolume, engine::VolumeComponent)

 public:
  bool IsActive() const override { return *Enable; }

  engine::BoolParameter Enable{this, false};
  engine::IntParameter Iterations{this, 1};
  // Divides the camera's size for the blur; below 1 it counts as 1.
  engine::IntParameter DownSampe{this, 2};
  // How much the blur grows with each iteration.
  engine::FloatParameter BlurSpeed{this, 1};
};

class AdditionalVolumetricLightPass : public engine::RenderPass {
 public:
  AdditionalVolumetricLightPass(engine::RenderPassEvent evt, MaterialPtr mat,
                                MaterialPtr combineMat, MaterialPtr blurMat);

  void Execute(engine::RenderContext& context, const engine::RenderingData& data) override;
  void Render(engine::CommandBuffer& cmd, const engine::RenderingData& data);

 private:
  void Blur(engine::CommandBuffer& cmd, const engine::RenderingData& data);

  MaterialPtr volumetricLightmat;
  MaterialPtr blurMat;
  MaterialPtr combineMat;
  StackVolume<AdditionalVolumetricLightVolume> _additionalVolumetricLightVolume;
};

class AdditionalVolumetricLightRenderFeature : public engine::RendererFeature {
  ENGINE_CLASS(AdditionalVolumetricLightRenderFeature, engine::RendererFeature)

 public:
  engine::RenderPassEvent _evt{};
  MaterialPtr _mat;
  MaterialPtr _combineMat;
  MaterialPtr _blurMat;

 private:
  void Create() override;
  void AddPasses(engine::PassQueue& queue, const engine::RenderingData& data) override;

  std::unique_ptr<AdditionalVolumetricLightPass> _additionalVolumetricLightPass;
  StackVolume<AdditionalVolumetricLightVolume> _additionalVolumetricLightVolume;
};
