// Publishes the game stage, less what occludes it, as "_MaskRT".
#pragma once

#include "rendering/common/full_screen.h"

// Switches the mask and sorts layers into stage and occluders. A layer set in both masks is drawn
// twice, the second time as an occluder.
class GameMaskVolume : public engine::VolumeComponent {
  ENGINE_CLASS(GameMaskVolume, engine::VolumeComponent)

 public:
  bool IsActive() const override { return *Enable; }

  engine::BoolParameter Enable{this, false};
  engine::LayerMaskParameter GameStageLayerMask{this, {}};
  engine::LayerMaskParameter OcclusionLayerMask{this, {}};
};

// Fills one target in two draws, the stage first and the occluders over it. SetUp must run before
// Configure, which declares the target from the stored descriptor.
class FullScreenMaskPass : public engine::RenderPass {
 public:
  // The material's pass 0 draws the stage, and its pass 1 the occluders.
  FullScreenMaskPass(engine::QueueRange renderQueueRange, engine::RenderPassEvent evt,
                     MaterialPtr material);

  void SetUp(engine::TargetDescriptor renderTextureDescriptor, engine::TargetId renderTargetHandle);
  void Configure(engine::CommandBuffer& cmd, const engine::TargetDescriptor& cameraTarget) override;
  void Execute(engine::RenderContext& context, const engine::RenderingData& data) override;
  void CleanUpFrame(engine::CommandBuffer& cmd) override;

  engine::TargetId attachmentHandle;
  engine::TargetDescriptor descriptor;

 private:
  static constexpr const char* m_ProfilerTag = "Render FullScreenMask Pass";

  // May be null; Execute then logs an error and leaves the frame without a new mask.
  MaterialPtr maskMat;
  engine::FilteringSettings m_FilteringSettings;
  // Starts with the same queue range as the stage's settings and differs in its layers alone.
  engine::FilteringSettings m_FilteringOcclusionSettings;
  // These are the general unlit, lit and flat tags, so ordinary objects can enter the mask without
  // a shader pass made for it.
  std::vector<engine::PropertyId> m_ShaderTagIds{engine::kUnlitTag, engine::kLitTag,
                                                 engine::kFlatTag};
  StackVolume<GameMaskVolume> _gameMaskVolume;
};

// Places the pass, over all queues, for the listed cameras while the volume is enabled.
class FullScreenMaskRenderFeature : public engine::RendererFeature {
  ENGINE_CLASS(FullScreenMaskRenderFeature, engine::RendererFeature)

 public:
  engine::RenderPassEvent evt = engine::RenderPassEvent::AfterTransparents;
  // Given to the pass in Create, so a material assigned later is not used until the pass is built
  // again.
  MaterialPtr maskMat;
  std::vector<std::string> cameraNames;

 private:
  void Create() override;
  void AddPasses(engine::PassQueue& queue, const engine::RenderingData& data) override;

  // Decides whether the pass is queued; the layers are read through the pass's own member.
  StackVolume<GameMaskVolume> volume_;
  std::unique_ptr<FullScreenMaskPass> pass_;
};
