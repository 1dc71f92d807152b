// A mask of which every choice is a setting; one feature for each mask that is needed.
#pragma once

#include "platform/pipeline/renderer_feature.h"

struct CustomAreaConfiguration {
  ENGINE_RECORD(CustomAreaConfiguration)

  std::string renderPassName = "DefaultAreaRenderPass";
  // The global texture under which the target is published.
  std::string rtName = "defaultAreaRT";
  engine::Color clearColor = engine::Color::Black();
  std::vector<std::string> shaderTags;
  engine::LayerMask layerMask;
  engine::DrawOrder sortingCriteria = engine::DrawOrder::Transparent;
  int depthBuffer = 0;
  engine::RenderPassEvent renderPassEvent = engine::RenderPassEvent::AfterTransparents;
  float ratio = 1;
  engine::Filter filterMode = engine::Filter::Bilinear;
  engine::Format renderTextureFormat = engine::Format::DefaultHdr;
  std::vector<std::string> renderCameraNameList;
};

class CustomAreaRenderPass : public engine::RenderPass {
 public:
  // The record must outlive the pass. All of it but the event is read anew in every frame.
  explicit CustomAreaRenderPass(const CustomAreaConfiguration& configuration)
      : RenderPass(configuration.renderPassEvent), _configuration(configuration) {}

  void Configure(engine::CommandBuffer& cmd, const engine::TargetDescriptor& cameraTarget) override;
  void Execute(engine::RenderContext& context, const engine::RenderingData& data) override;
  void CleanUpFrame(engine::CommandBuffer& cmd) override;

  engine::TargetId _handle;

 private:
  std::vector<engine::PropertyId> _shaderTags;
  const CustomAreaConfiguration& _configuration;
};

class CustomAreaRenderFeature : public engine::RendererFeature {
  ENGINE_CLASS(CustomAreaRenderFeature, engine::RendererFeature)

 public:
  CustomAreaConfiguration customAreaConfiguration;

 private:
  void Create() override;
  void AddPasses(engine::PassQueue& queue, const engine::RenderingData& data) override;

  std::unique_ptr<CustomAreaRenderPass> _renderPass;
  // All area features share the name. Each take of it is a target of its own until the clean-up.
  engine::TargetId _handle{"_AreaHandle"};
};
