// Draws the objects' "Reflection" passes into "_PlaneReflectionTexture", for a reflecting surface
// at "_ReflectionPlanePos" to sample.
#pragma once

#include "rendering/common/full_screen.h"

// Counts as active whatever `Enable` says; the feature tests that itself.
class PlaneReflectionVolume : public engine::VolumeComponent {
  ENGINE_CLASS(PlaneReflectionVolume, engine::VolumeComponent)

 public:
  engine::BoolParameter Enable{this, false};
  // Handed to the shaders unchanged; it does not move anything in this pass.
  engine::Vec3Parameter ReflectionPlanePos{this, engine::Vec3(0)};
};

class PlaneReflectionPass : public engine::RenderPass {
 public:
  // Keeps the layers that `mask` holds now.
  PlaneReflectionPass(engine::RenderPassEvent evt, const engine::LayerMaskParameter& mask)
      : RenderPass(evt), layerMask(*mask) {}

  // The description comes by value, so changing its format leaves the camera's own untouched. Call
  // this in each frame before the pass is queued.
  void SetUp(engine::TargetDescriptor renderTextureDescriptor, engine::TargetId renderTargetHandle,
             float ratio, engine::Format renderTextureFormat);
  void Configure(engine::CommandBuffer& cmd, const engine::TargetDescriptor& cameraTarget) override;
  void Execute(engine::RenderContext& context, const engine::RenderingData& data) override;
  void CleanUpFrame(engine::CommandBuffer& cmd) override;

  // Names the temporary target from Configure to CleanUpFrame; SetUp replaces it.
  engine::TargetId attachmentHandle;
  engine::TargetDescriptor descriptor;

 private:
  StackVolume<PlaneReflectionVolume> _planeReflectionVolume;
  std::vector<engine::PropertyId> m_ShaderTagIds{"Reflection"};
  engine::LayerMask layerMask;
  // Full size until SetUp stores the feature's ratio.
  float _ratio = 1;
};

class PlaneReflectionRenderFeature : public engine::RendererFeature {
  ENGINE_CLASS(PlaneReflectionRenderFeature, engine::RendererFeature)

 public:
  engine::RenderPassEvent _evt{};
  // The share of the frame's width and height: at 0.5 a frame of 1280 by 720 is reflected at 640
  // by 360, a quarter of the pixels.
  float ratio = 0.5F;
  // This format has no alpha, so a shader cannot tell empty pixels from drawn ones by it.
  engine::Format renderTextureFormat = engine::Format::R11G11B10;
  engine::LayerMaskParameter Mask;

 private:
  void Create() override;
  void AddPasses(engine::PassQueue& queue, const engine::RenderingData& data) override;

  std::unique_ptr<PlaneReflectionPass> _planeReflection;
  engine::TargetId _handle{"PlaneReflectionHandle"};
  // Decides here whether the pass is queued; the pass has its own StackVolume, from which it reads
  // the position.
  StackVolume<PlaneReflectionVolume> _planeReflectionVolume;
};
