// Two fogs: one over the map camera's picture, and one in the depth of the combat camera's.
#pragma once

#include <memory>

#include "rendering/common/full_screen.h"

// Settings of the map camera's fog. The first five values after Enable also exist in
// SceneFogVolume under the same names, and one shared function writes both sets.
class FogVolume : public engine::VolumeComponent {
  ENGINE_CLASS(FogVolume, engine::VolumeComponent)

 public:
  bool IsActive() const override { return *Enable; }

  engine::BoolParameter Enable{this, false};
  // Kept between 0 and 1 and 0 by default, as is DepthFogDensity, so enabling the volume alone
  // leaves both densities at zero.
  engine::ClampedFloatParameter HeightFogDensity{this, 0, 0, 1};
  engine::ColorParameter FogColor{this, engine::Color::White()};
  engine::FloatParameter FogXSpeed{this, 0};
  engine::FloatParameter FogYSpeed{this, 0};
  engine::FloatParameter NoiseAmount{this, 0};
  engine::ClampedFloatParameter DepthFogDensity{this, 0, 0, 1};
  // Null until a texture is chosen, and handed to the material as it is.
  engine::TextureParameter HeightMap{this, nullptr};
};

// Draws the map fog. It keeps no state between frames beyond its material, whose values are
// rewritten on each Render.
class FogRenderPass : public engine::RenderPass {
 public:
  FogRenderPass(engine::RenderPassEvent evt, MaterialPtr mat)
      : RenderPass(evt), fogMat(std::move(mat)) {}

  void Execute(engine::RenderContext& context, const engine::RenderingData& data) override;
  // Reached from Execute through SubmitRender, which is given the pass itself; Execute has tested
  // `fogMat` by then, and Render dereferences it without a test.
  void Render(engine::CommandBuffer& cmd, const engine::RenderingData& data);
  void SetParams();

 private:
  MaterialPtr fogMat;
  StackVolume<FogVolume> _fogVolume;
};

// Queues the map fog for the one camera named kMapCamera, and only while the volume is on.
class FogRenderFeature : public engine::RendererFeature {
  ENGINE_CLASS(FogRenderFeature, engine::RendererFeature)

 public:
  // Passed to the pass when Create builds it, so a later change waits for the next Create.
  engine::RenderPassEvent evt{};
  MaterialPtr mat;

 private:
  void Create() override;
  void AddPasses(engine::PassQueue& queue, const engine::RenderingData& data) override;

  std::unique_ptr<FogRenderPass> _fogRenderPass;
  StackVolume<FogVolume> _fogVolume;
};

using RenderPassEventParameter = engine::Parameter<engine::RenderPassEvent>;

// Settings of the combat camera's fog. In place of the depth density and height map it has a start
// and an end distance and a disturbance strength.
class SceneFogVolume : public engine::VolumeComponent {
  ENGINE_CLASS(SceneFogVolume, engine::VolumeComponent)

 public:
  bool IsActive() const override { return *Enable; }

  engine::BoolParameter Enable{this, false};
  // Read once, when the feature is created.
  RenderPassEventParameter renderPassEvent{this, engine::RenderPassEvent::AfterOpaques};
  engine::ClampedFloatParameter HeightFogDensity{this, 0, 0, 1};
  engine::ColorParameter FogColor{this, engine::Color::White()};
  engine::FloatParameter FogXSpeed{this, 0};
  engine::FloatParameter FogYSpeed{this, 0};
  engine::FloatParameter NoiseAmount{this, 0};
  // The distances from the camera at which the fog begins and is at its thickest.
  engine::FloatParameter FogStart{this, 0};
  // With a FogStart of 10 and a FogEnd of 50, the fog thickens over the 40 units between them.
  // Both are 0 by default, which leaves no such span.
  engine::FloatParameter FogEnd{this, 0};
  engine::FloatParameter DisturbStrength{this, 0};
};

// Draws the scene fog in the same steps as FogRenderPass, but takes its event from the volume.
class SceneFogRenderPass : public engine::RenderPass {
 public:
  // The event given here is ignored for that of the volume.
  SceneFogRenderPass(engine::RenderPassEvent evt, MaterialPtr mat);

  void Execute(engine::RenderContext& context, const engine::RenderingData& data) override;
  void Render(engine::CommandBuffer& cmd, const engine::RenderingData& data);
  void SetParams();

 private:
  MaterialPtr fogMat;
  // The constructor reads the event through this member, so it has to be usable as soon as it is
  // constructed.
  StackVolume<SceneFogVolume> _fogVolume;
};

// Queues the scene fog for the one camera named kCombatCamera, and only while the volume is on.
class SceneFogRenderFeature : public engine::RendererFeature {
  ENGINE_CLASS(SceneFogRenderFeature, engine::RendererFeature)

 public:
  // Stored but not read: the event comes from the volume.
  engine::RenderPassEvent evt{};
  // May be null: the pass is still created and queued, but its Execute then does nothing.
  MaterialPtr mat;

 private:
  void Create() override;
  void AddPasses(engine::PassQueue& queue, const engine::RenderingData& data) override;

  std::unique_ptr<SceneFogRenderPass> _fogRenderPass;
  StackVolume<SceneFogVolume> _fogVolume;
};
