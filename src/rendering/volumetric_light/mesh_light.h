// Visible cones for the first five lights whose objects are tagged "MeshVolumetricLight".
#pragma once

#include "rendering/common/full_screen.h"

class MeshVolumetricLightVolume : public engine::VolumeComponent {
  ENGINE_CLASS(MeshVolumetricLightVolume, engine::VolumeComponent)

 public:
  bool IsActive() const override { return *Enable; }

  engine::BoolParameter Enable{this, false};
  engine::ClampedFloatParameter Atten{this, 1, 0, 1};
  // Gathers the lights, and `Atten`, for every frame instead of once.
  engine::BoolParameter IsUpdate{this, false};
};

class MeshVolumetricLightPass : public engine::RenderPass {
 public:
  MeshVolumetricLightPass(engine::RenderPassEvent evt, MaterialPtr mat)
      : RenderPass(evt), mat(std::move(mat)) {}

  void Execute(engine::RenderContext& context, const engine::RenderingData& data) override;
  void Render(engine::CommandBuffer& cmd, const engine::RenderingData& data);
  // Gathers the lights and writes them into the material.
  void SetParams();

 private:
  static constexpr std::size_t max_volumetricLight_count = 5;

  MaterialPtr mat;
  StackVolume<MeshVolumetricLightVolume> _meshVolumetricLightVolume;
  std::vector<engine::Handle<engine::SceneObject>> spotLights;
  bool IsInit = false;
};

class MeshVolumetricLightRenderFeature : public engine::RendererFeature {
  ENGINE_CLASS(MeshVolumetricLightRenderFeature, engine::RendererFeature)

 public:
  engine::RenderPassEvent _evt{};
  MaterialPtr _mat;
  std::string _cameraName;

 private:
  void Create() override;
  void AddPasses(engine::PassQueue& queue, const engine::RenderingData& data) override;

  std::unique_ptr<MeshVolumetricLightPass> _meshVolumetricLightPass;
  StackVolume<MeshVolumetricLightVolume> _meshVolumetricLightVolume;
};
