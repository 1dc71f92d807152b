// Outlines the map's objects on the layer "Outline", except where the player covers them.
#pragma once

#include "rendering/common/full_screen.h"

// SetUp must come before Configure, which sizes the target from `descriptor` and ignores the
// camera target it is given. Width and alpha are public because the feature overwrites them before
// each queueing.
class Outline2dMaskPass : public engine::RenderPass {
 public:
  // Without a material the mask is still published.
  Outline2dMaskPass(engine::RenderPassEvent evt, MaterialPtr outlineMat);

  void SetUp(engine::TargetDescriptor renderTextureDescriptor, engine::TargetId renderTargetHandle);
  void Configure(engine::CommandBuffer& cmd, const engine::TargetDescriptor& cameraTarget) override;
  void Execute(engine::RenderContext& context, const engine::RenderingData& data) override;
  void CleanUpFrame(engine::CommandBuffer& cmd) override;

  engine::TargetId attachmentHandle;
  engine::TargetDescriptor descriptor;
  float outlineWidth = 1;
  float outlineAlpha = 1;

 private:
  // Shared by both draws of Execute, which leaves it set to "Player". The layers must therefore be
  // set again before the first draw of the next run.
  engine::FilteringSettings m_FilteringSettings;
  std::vector<engine::PropertyId> m_ShaderTagIds{"Outline2dMask"};
  MaterialPtr _outlineMat;
};

class Outline2dMaskRenderFeature : public engine::RendererFeature {
  ENGINE_CLASS(Outline2dMaskRenderFeature, engine::RendererFeature)

 public:
  engine::RenderPassEvent _evt{};
  MaterialPtr _outlineMat;
  // Matched against the camera's name; a camera that is not listed gets neither the mask nor the
  // outline.
  std::vector<std::string> cameraNameList{"obj_mapCamera"};
  float outlineWidth = 1;
  float outlineAlpha = 1;

 private:
  void Create() override;
  void AddPasses(engine::PassQueue& queue, const engine::RenderingData& data) override;

  std::unique_ptr<Outline2dMaskPass> _outline2dMaskPass;
  engine::TargetId _outline2dMaskHandle{"Outline2dMask"};
};
