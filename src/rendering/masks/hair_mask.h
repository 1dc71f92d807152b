// Publishes faces and hair, sorted out by a depth buffer of their own, as "_HairMask".
#pragma once

#include "platform/pipeline/renderer_feature.h"

// The event and layers come with construction, the target with each SetUp, which has to run before
// Configure.
class HairPass : public engine::RenderPass {
 public:
  HairPass(engine::RenderPassEvent evt, engine::LayerMask face, engine::LayerMask hair)
      : RenderPass(evt), faceLayer(face), hairLayer(hair) {}

  void SetUp(engine::TargetDescriptor renderTextureDescriptor, engine::TargetId renderTargetHandle);
  void Configure(engine::CommandBuffer& cmd, const engine::TargetDescriptor& cameraTarget) override;
  void Execute(engine::RenderContext& context, const engine::RenderingData& data) override;
  void CleanUpFrame(engine::CommandBuffer& cmd) override;

  engine::TargetId attachmentHandle;
  engine::TargetDescriptor descriptor;
  // Both masks are copied into the filtering settings at each Execute, so a change made here shows
  // in the next draw.
  engine::LayerMask faceLayer;
  engine::LayerMask hairLayer;

 private:
  engine::FilteringSettings m_face_FilteringSettings;
  engine::FilteringSettings m_hair_FilteringSettings;
  // A face is drawn only if its shader has this tag and its layer is in faceLayer. Hair needs its
  // own pair in the same way.
  engine::PropertyId faceShaderTagId = "FaceBuffer";
  engine::PropertyId hairShaderTagId = "HairBuffer";
};

// Reuses one pass for all cameras, so each SetUp replaces the descriptor of the camera before.
class HairRenderFeature : public engine::RendererFeature {
  ENGINE_CLASS(HairRenderFeature, engine::RendererFeature)

 public:
  engine::RenderPassEvent _evt{};
  // Both layer masks are copied into the pass by Create. Edits made here later do not reach it
  // until Create runs again.
  engine::LayerMask _faceLayer;
  engine::LayerMask _hairLayer;

 private:
  void Create() override;
  void AddPasses(engine::PassQueue& queue, const engine::RenderingData& data) override;

  std::unique_ptr<HairPass> _hairPass;
  engine::TargetId _hairMaskHandle{"hairMask"};
};
