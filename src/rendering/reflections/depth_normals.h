// Draws the combat camera's normals into "_CustomCameraNormalsTexture" while the screen-space
// reflection, which reads them, is on.
#pragma once

#include "rendering/reflections/ssr.h"

// Keeps the target and its description between the calls of one frame, so one instance serves one
// camera at a time.
class DepthNormalsPass : public engine::RenderPass {
 public:
  DepthNormalsPass(engine::QueueRange renderQueueRange, engine::LayerMask layerMask,
                   MaterialPtr material);

  // Has to be called before the pass is queued; Configure declares whatever was stored last.
  void SetUp(engine::TargetDescriptor baseDescriptor, engine::TargetId handle);
  void Configure(engine::CommandBuffer& cmd, const engine::TargetDescriptor& cameraTarget) override;
  void Execute(engine::RenderContext& context, const engine::RenderingData& data) override;
  void CleanUpFrame(engine::CommandBuffer& cmd) override;

  engine::TargetId depthAttachmentHandle;
  engine::TargetDescriptor _descriptor;

 private:
  // The target has a depth buffer of its own, so that nearer objects hide farther ones in this
  // separate drawing.
  static constexpr int kDepthBufferBits = 32;
  static constexpr const char* m_ProfilerTag = "Render DepthNormals Prepass";

  MaterialPtr depthNormalsMaterial;
  engine::FilteringSettings m_FilteringSettings;
  engine::PropertyId m_ShaderTagId = "OnlyNormals";
};

class DepthNormalsFeature : public engine::RendererFeature {
  ENGINE_CLASS(DepthNormalsFeature, engine::RendererFeature)

 public:
  MaterialPtr depthNormalsMaterial;

 private:
  void Create() override;
  void AddPasses(engine::PassQueue& queue, const engine::RenderingData& data) override;

  std::unique_ptr<DepthNormalsPass> depthNormalsPass;
  // Has the same name as the global that Execute publishes, so a rename has to change both.
  engine::TargetId depthNormalsTexture{"_CustomCameraNormalsTexture"};
  // This is the volume of the reflection itself, so one switch governs both features.
  StackVolume<SSRVolume> _ssrVolume;
};
