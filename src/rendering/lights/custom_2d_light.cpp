/*
 * Runs the colour fades of the map's lights and keeps the registry of enabled ones. Enabling a
 * light registers it and may start a fade; each fade writes `color` as it goes and, on completion,
 * may start the next. All fades go through FadeTo and share one tween, so at most one drives the
 * colour.
 */
#include "rendering/lights/custom_2d_light.h"

#include <algorithm>

#include "platform/base/application.h"
#include "platform/base/describe.h"
#include "platform/pipeline/render_pipeline.h"
#include "platform/scene/scene.h"
#include "platform/ui/debug_draw.h"

using namespace engine;

ENGINE_DESCRIBE(Custom2DLightData) { ENGINE_FIELDS(duration, showTime, ease, isBreathing); }

ENGINE_DESCRIBE(Custom2DLight) {
  ENGINE_FIELDS(range, smoothness, ScaleX, useLightMap, useBGLightMap, useEnvironmentLight,
                useShadow, color, minColor, maxColor);
  type.Property("attribute", &Self::attribute, [](Self& light, Custom2DLightData edited) {
    light.attribute = edited;
    light.OnEdited();
  });
  type.Method("FadeIn", &Self::FadeIn);
  type.Method("FadeOut", &Self::FadeOut);
}

void Custom2DLight::FadeIn() {
  color = minColor;
  // Breathing wins over `duration`. With a `showTime` of 2 a breathing light rises for 2 seconds
  // and falls for 2, over and over; with neither set it stays at `maxColor`.
  FadeTo(maxColor, attribute.showTime).Then([this] {
    if (attribute.isBreathing) {
      FadeOut();
    } else if (attribute.duration > 0) {
      FadeTo(minColor, attribute.duration).WithEase(attribute.ease);
    }
  });
}

void Custom2DLight::FadeOut() {
  FadeTo(minColor, attribute.showTime).Then([this] {
    if (attribute.isBreathing) FadeIn();
  });
}

void Custom2DLight::OnEnable() {
  auto& lights = Custom2DLightModel::Instance().lightGos;
  if (std::find(lights.begin(), lights.end(), this) == lights.end()) lights.emplace_back(this);
  // Must be saved before FadeIn, which overwrites `color` with `minColor`.
  _originCol = color;
  if (attribute.showTime > 0) FadeIn();
}

void Custom2DLight::OnDisable() {
  // Handles whose light is gone are dropped along with this one.
  std::erase_if(Custom2DLightModel::Instance().lightGos,
                [this](const Handle<Custom2DLight>& light) { return !light || light == this; });
  // The fade has to stop before the colour is restored, or it could go on writing over it.
  fade_.Kill();
  color = _originCol;
}

void Custom2DLight::OnLateUpdate() {
  if (Gizmos::shown()) Gizmos::LightIcon(transform().position(), {0, 0, 1, 1});
}

Tween Custom2DLight::FadeTo(Color target, float seconds) {
  fade_.Kill();
  return fade_ = TweenColor(*this, color, target, seconds, [this](Color now) { color = now; });
}

void Custom2DLight::OnEdited() {
  if (Application::IsEditor() && running() && attribute.isBreathing) FadeIn();
}

Custom2DLightModel& Custom2DLightModel::Instance() {
  // Never destroyed: lights may still be disabled while the process ends.
  static Custom2DLightModel& model = *new Custom2DLightModel;
  return model;
}

const Custom2DLightModel::Lights& Custom2DLightModel::GetLightsData() {
  if (RenderPipeline::playMode) return lightGos;
  // Outside play mode the list is rebuilt at every call, so the returned reference shows new
  // contents after the next one.
  const std::vector<Custom2DLight*> found = Scene::FindComponents<Custom2DLight>();
  lightsDatas.assign(found.begin(), found.end());
  return lightsDatas;
}

ENGINE_DESCRIBE(AddLightsData) {
  ENGINE_FIELDS(Pos, Range, Smoothness, ScaleX, UseLightMap, UseBGLightMap, UseShadow,
                UseEnvironmentLight, color);
}

ENGINE_DESCRIBE(TestAddLight) {}
