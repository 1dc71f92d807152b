// The run-time settings of the map's lighting.
#pragma once

#include "rendering/common/full_screen.h"

class MapAddLightsVolume : public engine::VolumeComponent {
  ENGINE_CLASS(MapAddLightsVolume, engine::VolumeComponent)

 public:
  bool IsActive() const override { return *Enable; }

  engine::BoolParameter Enable{this, false};
  // From day at 0 to night at 1.
  engine::ClampedFloatParameter D2NIntensity{this, 0, 0, 1};
  // How far the scene's shaders use the lighting at all.
  engine::ClampedFloatParameter LightingIntensity{this, 0, 0, 1};
  engine::ColorParameter AmbientColor{this, engine::Color::Black()};
  // Stored but not read, like `Mask`.
  engine::ColorParameter LightColor{this, engine::Color::White()};
  engine::ClampedFloatParameter AttenThresold{this, 0.3F, 0, 1};
  engine::ClampedFloatParameter AttenSmoothness{this, 0.2F, 0, 1};
  engine::ClampedFloatParameter AttenIntensity{this, 0.5F, 0, 1};
  // Pictures of the whole map, which say where light can fall.
  engine::TextureParameter LightMap{this, nullptr};
  engine::TextureParameter BGLightMap{this, nullptr};
  engine::LayerMaskParameter Mask{this, {}};

  // In the UI root's units. Not blended: it is written on the stack's component.
  engine::Vec2 MapSize{0};
  // For the game's own use.
  bool IsChangeMap = true;
};

// Profiles may hold it; nothing reads it.
class EditMapAddLightsVolume : public engine::VolumeComponent {
  ENGINE_CLASS(EditMapAddLightsVolume, engine::VolumeComponent)

 public:
  bool IsActive() const override { return *Enable; }

  engine::BoolParameter Enable{this, false};
  engine::ColorParameter AmbientColor{this, engine::Color::Black()};
  engine::Texture3DParameter NightFromDayLUT{this, nullptr};
  engine::BoolParameter Occlusion{this, true};
};

// Tells the lighting, every frame, how large the map is.
class MapLightsManager : public engine::SceneComponent {
  ENGINE_CLASS(MapLightsManager, engine::SceneComponent)

 public:
  void SetMapSize();

  float mapSizeX = 0;
  float mapSizeY = 0;

 private:
  void OnUpdate() override { SetMapSize(); }
};
