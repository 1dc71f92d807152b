// Shafts of sunlight for every camera with post-processing. The shader's three passes march the
// light, blur it, and lay it over the frame.
#pragma once

#include "rendering/common/full_screen.h"

class VolumetricLightTutorial : public engine::RendererFeature {
  ENGINE_CLASS(VolumetricLightTutorial, engine::RendererFeature)

 public:
  struct Setting {
    ENGINE_RECORD(Setting)

    // These two are read when the feature is created, the others in every frame.
    engine::RenderPassEvent passEvent = engine::RenderPassEvent::BeforePostProcessing;
    std::shared_ptr<engine::Shader> shader;
    float intensity = 0.7F;
    float stepTimes = 16;
    float blurRange = 1;
  };

  class VolumetricLightTutorialPass : public engine::RenderPass {
   public:
    // The record must outlive the pass.
    explicit VolumetricLightTutorialPass(const Setting& setting);

    void Configure(engine::CommandBuffer& cmd,
                   const engine::TargetDescriptor& cameraTarget) override;
    void Execute(engine::RenderContext& context, const engine::RenderingData& data) override;

    engine::TargetId cameraTarget;

   private:
    // From `temp` into `buffer01`.
    void Blur(engine::CommandBuffer& cmd);

    MaterialPtr material;
    engine::TargetDescriptor dsp;
    engine::PropertyId temp = "Temp";
    engine::PropertyId buffer01 = "b1";
    engine::PropertyId buffer02 = "b2";
    const Setting& setting;
  };

  Setting setting;

 private:
  void Create() override;
  void AddPasses(engine::PassQueue& queue, const engine::RenderingData& data) override;

  std::unique_ptr<VolumetricLightTutorialPass> volumeLightPass;
};
