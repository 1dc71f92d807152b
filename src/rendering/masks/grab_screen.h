// Keeps a small copy of the screen as "_GrabScreenTex", for later cameras and frames to sample.
#pragma once

#include "platform/pipeline/renderer_feature.h"

struct GrabScreenSettings {
  ENGINE_RECORD(GrabScreenSettings)

  bool Lists(const engine::RenderingData& data) const;

  std::vector<std::string> UICamNameList{"UICamera"};
  std::vector<std::string> CamNameList;
  float ratio = 0.25F;
};

class GrabScreenPass : public engine::RenderPass {
 public:
  // The copy keeps the size that the screen and the ratio give now. The settings are not copied.
  GrabScreenPass(engine::RenderPassEvent evt, const GrabScreenSettings& settings);
  ~GrabScreenPass() override;

  void SetUp(const GrabScreenSettings& settings, engine::TargetId renderTargetHandle,
             engine::TargetDescriptor renderTextureDescriptor);
  void Configure(engine::CommandBuffer& cmd, const engine::TargetDescriptor& cameraTarget) override;
  void Execute(engine::RenderContext& context, const engine::RenderingData& data) override;
  void CleanUpFrame(engine::CommandBuffer& cmd) override;

  engine::TargetId attachmentHandle;
  engine::TargetDescriptor descriptor;

 private:
  const GrabScreenSettings* _settings;
  std::shared_ptr<engine::RenderTexture> _grabScreenRT;
};

class GrabScreenRenderFeature : public engine::RendererFeature {
  ENGINE_CLASS(GrabScreenRenderFeature, engine::RendererFeature)

 public:
  engine::RenderPassEvent evt{};
  GrabScreenSettings settings;

 private:
  void Create() override;
  void AddPasses(engine::PassQueue& queue, const engine::RenderingData& data) override;

  std::unique_ptr<GrabScreenPass> _grabScreenPass;
  engine::TargetId _targetHandle{"GrabScreenHandle"};
};

// Switches every camera but the base camera to a cleared one-pixel target at its event, which
// makes a tiled GPU write out what the camera has drawn so far.
class ClearGrabScreenRenderFeature : public engine::RendererFeature {
  ENGINE_CLASS(ClearGrabScreenRenderFeature, engine::RendererFeature)

 public:
  class ClearGrabScreenRenderPass : public engine::RenderPass {
   public:
    using RenderPass::RenderPass;

    void SetUp(engine::TargetDescriptor renderTextureDescriptor,
               engine::TargetId renderTargetHandle);
    void Configure(engine::CommandBuffer& cmd,
                   const engine::TargetDescriptor& cameraTarget) override;
    void Execute(engine::RenderContext&, const engine::RenderingData&) override {}
    void CleanUpFrame(engine::CommandBuffer& cmd) override;

    engine::TargetId attachmentHandle;
    engine::TargetDescriptor descriptor;
  };

  engine::RenderPassEvent _evt{};

 private:
  void Create() override;
  void AddPasses(engine::PassQueue& queue, const engine::RenderingData& data) override;

  std::unique_ptr<ClearGrabScreenRenderPass> _clearGrabScreenRenderPass;
  engine::TargetId _targetHandle{"ClearGrabScreenTarget"};
};
