// The point lights of the map, and the registry from which the map light pass takes them.
#pragma once

#include <memory>
#include <vector>

#include "platform/animation/tween.h"
#include "platform/pipeline/volume_parameter.h"
#include "platform/scene/scene_component.h"

// The timing of a light's fades.
struct Custom2DLightData {
  ENGINE_RECORD(Custom2DLightData)

  // The length of the fade back after a fade-in; there is none unless this is positive.
  float duration = -1;
  // The length of a fade-in or fade-out. A light fades in when enabled if this is positive.
  float showTime = 0;
  // Of the fade back only.
  engine::Ease ease{};
  bool isBreathing = false;
};

class Custom2DLight : public engine::SceneComponent {
  ENGINE_CLASS(Custom2DLight, engine::SceneComponent)

 public:
  // From `minColor` to `maxColor`; then out again if it is breathing or has a `duration`.
  void FadeIn();
  // From the present colour to `minColor`; then in again if it is breathing.
  void FadeOut();

  // The radius, in tenths of a world unit.
  float range = 0;
  float smoothness = 0;
  // Above 1 the light is narrower than it is high.
  float ScaleX = 1;
  bool useLightMap = false;
  bool useBGLightMap = false;
  bool useEnvironmentLight = false;
  bool useShadow = false;
  engine::Color color = engine::Color::Clear();
  engine::Color minColor = engine::Color::Black();
  engine::Color maxColor = engine::Color::White();
  Custom2DLightData attribute;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;

  // Replaces the running fade.
  engine::Tween FadeTo(engine::Color target, float seconds);
  // Lets an author see the effect of an edited value at once.
  void OnEdited();

  engine::Color _originCol;
  engine::Tween fade_;
};

class Custom2DLightModel {
 public:
  using Lights = std::vector<engine::Handle<Custom2DLight>>;

  static Custom2DLightModel& Instance();

  // The enabled lights; outside play mode, all that the scene has.
  const Lights& GetLightsData();

  // In the order in which they were enabled.
  Lights lightGos;

 private:
  Custom2DLightModel() = default;

  Lights lightsDatas;
};

// A light as an asset. Files may hold these; nothing draws them.
class AddLightsData : public engine::Asset {
  ENGINE_CLASS(AddLightsData, engine::Asset)

 public:
  engine::Vec3 Pos{0};
  float Range = 0;
  float Smoothness = 0;
  float ScaleX = 1;
  bool UseLightMap = false;
  bool UseBGLightMap = false;
  bool UseShadow = false;
  bool UseEnvironmentLight = false;
  engine::Color color = engine::Color::Clear();
};

using AddLightParamter = engine::Parameter<std::vector<std::shared_ptr<AddLightsData>>>;

// Does nothing; scene files may still name it.
class TestAddLight : public engine::SceneComponent {
  ENGINE_CLASS(TestAddLight, engine::SceneComponent)
};
