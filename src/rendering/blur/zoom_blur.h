// A radial blur with colour fringes, for the listed cameras that have post-processing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rendering/common/full_screen.h"

class ZoomBlur : public engine::VolumeComponent {
  ENGINE_CLASS(ZoomBlur, engine::VolumeComponent)

 public:
  bool IsActive() const override { return *Enable; }

  engine::BoolParameter Enable{this, false};
  engine::ClampedFloatParameter focusPower{this, 0, 0, 10};
  // The number of samples; meant to be from 0 to 10.
  engine::IntParameter focusDetail{this, 5};
  // The blur's centre, from the centre of the screen.
  engine::ClampedFloatParameter offsetU{this, 0, -0.5F, 0.5F};
  engine::ClampedFloatParameter offsetV{this, 0, -0.5F, 0.5F};
  // How far red and blue are smeared, relative to green.
  engine::ClampedFloatParameter ROffset{this, 1, -5, 5};
  engine::ClampedFloatParameter BOffset{this, 1, -5, 5};
};

class ZoomBlurRenderFeature : public engine::RendererFeature {
  ENGINE_CLASS(ZoomBlurRenderFeature, engine::RendererFeature)

 public:
  class ZoomBlurPass : public engine::RenderPass {
   public:
    static constexpr const char* k_RenderTag = "Render ZoomBlur Effects";
    static inline const engine::PropertyId MainTexId = "_MainTex";
    static inline const engine::PropertyId TempTargetId = "_TempTargetId";
    static inline const engine::PropertyId FocusPowerId = "_FocusPower";
    static inline const engine::PropertyId FocusDetailId = "_FocusDetail";

    ZoomBlurPass(engine::RenderPassEvent evt, MaterialPtr mat)
        : RenderPass(evt), ZoomBlurMat(std::move(mat)) {}

    void SetUp(engine::TargetId target) { currentTarget = std::move(target); }
    void Execute(engine::RenderContext& context, const engine::RenderingData& data) override;
    void Render(engine::CommandBuffer& cmd, const engine::RenderingData& data);

   private:
    StackVolume<ZoomBlur> zoomBlur;
    MaterialPtr ZoomBlurMat;
    engine::TargetId currentTarget;
  };

  MaterialPtr mat;
  std::vector<std::string> CameraName;

 private:
  void Create() override;
  void AddPasses(engine::PassQueue& queue, const engine::RenderingData& data) override;

  StackVolume<ZoomBlur> zoomBlur;
  std::unique_ptr<ZoomBlurPass> zoomBlurPass;
};
