// A vignette of light and darkness around the player, for the cameras that show the map.
#pragma once

#include <memory>

#include "rendering/lights/map_add_lights_volume.h"

// The vignette's settings. The numbers of a clamped field are its default, its lowest and its
// highest value: `_LightCurvity` starts at 2 and stays within 2 to 20.
class LightEffectVolume : public engine::VolumeComponent {
  ENGINE_CLASS(LightEffectVolume, engine::VolumeComponent)

 public:
  // `Enable` starts out false, so a profile has to turn the effect on.
  bool IsActive() const override { return *Enable; }

  engine::BoolParameter Enable{this, false, true};
  engine::ClampedFloatParameter _LightThesold{this, 0.134F, 0, 1};
  engine::ClampedFloatParameter _LightSmoothness{this, 0.107F, 0, 1};
  engine::ClampedFloatParameter _LightCurvity{this, 2, 2, 20};
  engine::ClampedFloatParameter _DarkSmoothness{this, 0.449F, 0, 1};
  engine::ClampedFloatParameter _DarkIntensity{this, 0, 0, 1};
  engine::ClampedFloatParameter _SecondDarkIntensity{this, 1, 0, 1};
  engine::ClampedFloatParameter _DarkCurvity{this, 1, 1, 1.5F};
  engine::ClampedFloatParameter _LightRangeU{this, 0.2F, 0, 1};
  engine::ClampedFloatParameter _LightRangeV{this, 0.3F, 0, 1};
  engine::ClampedFloatParameter _InSideAddLightsIntensity{this, 0.34F, 0, 2};
  // Stored but not read.
  engine::ClampedFloatParameter _OutSideAddLightsIntensity{this, 0.96F, 0, 2};
};

// Looks up its volumes itself; the feature supplies only the event, the material and the target.
class LightEffectPass : public engine::RenderPass {
 public:
  LightEffectPass(engine::RenderPassEvent evt, MaterialPtr mat)
      : RenderPass(evt), lightEffectMat(std::move(mat)) {}

  void SetUp(engine::TargetId source) { m_source = std::move(source); }
  void Execute(engine::RenderContext& context, const engine::RenderingData& data) override;
  void Render(engine::CommandBuffer& cmd, const engine::RenderingData& data);
  void SetParam();

 private:
  // May be null, in which case Execute does nothing.
  MaterialPtr lightEffectMat;
  StackVolume<LightEffectVolume> _lightEffectVolume;
  StackVolume<MapAddLightsVolume> _mapAddLightsVolume;
  // Set by SetUp and set again by Render, whose value is the one blitted.
  engine::TargetId m_source;
};

class LightEffectRenderFeature : public engine::RendererFeature {
  ENGINE_CLASS(LightEffectRenderFeature, engine::RendererFeature)

 public:
  // Handed to the pass in Create, as is `evt`.
  MaterialPtr lightMat;
  engine::RenderPassEvent evt{};

 private:
  void Create() override;
  void AddPasses(engine::PassQueue& queue, const engine::RenderingData& data) override;

  // Made by Create, which must have run before AddPasses, since that uses the pass without a
  // check.
  std::unique_ptr<LightEffectPass> _lightEffectPass;
};
