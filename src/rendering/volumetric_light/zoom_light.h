// Rays that the objects of some layers throw outwards from a point on the screen.
#pragma once

#include "rendering/common/full_screen.h"

// The effect's settings. The feature looks only at whether they are active, while the pass copies
// the values into its material.
class ZoomVolumetricLightVolume : public engine::VolumeComponent {
  ENGINE_CLASS(ZoomVolumetricLightVolume, engine::VolumeComponent)

 public:
  bool IsActive() const override { return *Enable; }

  engine::BoolParameter Enable{this, false};
  engine::FloatParameter focusPower{this, 0};
  engine::IntParameter focusDetail{this, 5};
  // From the middle of a screen that is `referenceResolutionX` pixels wide.
  engine::Vec2Parameter focusScreenPosition{this, {0, 0}};
  // The width in which focusScreenPosition is measured. At the default of 1334 an x of 667 lies
  // half a width from the middle, at the screen's edge.
  engine::IntParameter referenceResolutionX{this, 1334};
  engine::LayerMaskParameter layerMask{this, {}};
};

// Owns the order of one frame's work: SetUp, then Configure, Execute and CleanUpFrame, all using
// the same attachmentHandle.
class ZoomVolumetricLightPass : public engine::RenderPass {
 public:
  // Without `maskMat` the objects are drawn into the mask with their own lit passes.
  ZoomVolumetricLightPass(engine::RenderPassEvent evt, MaterialPtr mat, MaterialPtr maskMat);

  // Has to be called before the pass is queued, as Configure declares the target from the two
  // values stored here.
  void SetUp(engine::TargetDescriptor renderTextureDescriptor, engine::TargetId renderTargetHandle);
  void Configure(engine::CommandBuffer& cmd, const engine::TargetDescriptor& cameraTarget) override;
  void Execute(engine::RenderContext& context, const engine::RenderingData& data) override;
  void CleanUpFrame(engine::CommandBuffer& cmd) override;
  // Copies the volume's values into `mat`, which must not be null; Execute tests it first.
  void SetParam();

  engine::TargetId attachmentHandle;
  engine::TargetDescriptor descriptor;

 private:
  // The full-screen blit's intermediate target, kept apart from the mask, which that blit samples.
  engine::PropertyId m_temp = "ZoomVolumetricLightTempRT";
  engine::FilteringSettings m_FilteringSettings;
  std::vector<engine::PropertyId> m_ShaderTagIds{engine::kLitTag};
  MaterialPtr mat;
  MaterialPtr maskMat;
  StackVolume<ZoomVolumetricLightVolume> _zoomVolumetricLightVolume;
};

class ZoomVolumetricLightRenderFeature : public engine::RendererFeature {
  ENGINE_CLASS(ZoomVolumetricLightRenderFeature, engine::RendererFeature)

 public:
  MaterialPtr mat;
  MaterialPtr maskMat;
  // Read in Create, as are the two materials; a later change needs another Create to reach the
  // pass.
  engine::RenderPassEvent evt{};
  // Compared with the camera's whole name, so only an exact match gets the effect.
  std::string CameraName;

 private:
  void Create() override;
  void AddPasses(engine::PassQueue& queue, const engine::RenderingData& data) override;

  std::unique_ptr<ZoomVolumetricLightPass> _zoomVolumetricLightPass;
  engine::TargetId _zoomVolumetricMaskHandle{"ZoomVolumetricLightMask"};
  StackVolume<ZoomVolumetricLightVolume> _zoomVolumetricLightVolume;
};
