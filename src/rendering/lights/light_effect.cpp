/*
 * Draws the vignette by setting up one material and blitting the camera's colour target through
 * it. The feature queues the pass for each camera it does not exclude; Execute then leaves early
 * when the effect is off or has no material. Render takes the colour target and fills in the
 * parameters before it records the blit.
 */
#include "rendering/lights/light_effect.h"

#include "platform/base/describe.h"
#include "platform/system/window.h"
#include "rendering/common/camera_filter.h"
#include "rendering/host_view.h"

using namespace engine;

ENGINE_DESCRIBE(LightEffectVolume) {
  ENGINE_FIELDS(Enable, _LightThesold, _LightSmoothness, _LightCurvity, _LightRangeU, _LightRangeV);
  ENGINE_FIELDS(_DarkSmoothness, _DarkIntensity, _SecondDarkIntensity, _DarkCurvity);
  ENGINE_FIELDS(_InSideAddLightsIntensity, _OutSideAddLightsIntensity);
}

void LightEffectPass::Execute(RenderContext& context, const RenderingData& data) {
  if (!IsOn(_lightEffectVolume) || !lightEffectMat) return;
  // These four are written only when there is no map lights volume. Otherwise nothing here touches
  // them, and the material keeps the values it holds.
  if (!_mapAddLightsVolume) {
    lightEffectMat->Set("_DarkCol", Color::Black());
    lightEffectMat->Set("_Saturation", 1.0F);
    lightEffectMat->Set("_Contrast", 0.0F);
    lightEffectMat->Set("_UseMapLights", 0.0F);
  }
  SubmitRender(*this, "Render Light Pass", context, data);
}

void LightEffectPass::Render(CommandBuffer& cmd, const RenderingData& data) {
  // Replaces the target that SetUp stored with the one current at drawing time.
  m_source = data.colorTarget;
  lightEffectMat->Set("_CameraSize", data.camera.orthographicSize);
  SetParam();
  BlitThrough(cmd, data, *lightEffectMat, {"LightEffectRTTemp"}, m_source);
}

void LightEffectPass::SetParam() {
  // Relies on Execute having checked that the volume is on.
  const LightEffectVolume& volume = *_lightEffectVolume;
  lightEffectMat->Set("_Center", HostView::PlayerOnScreen());
  lightEffectMat->Set("_WindowSize", Window::size());
  lightEffectMat->Set("_DarkSmoothness", *volume._DarkSmoothness);
  lightEffectMat->Set("_LightThesold", *volume._LightThesold);
  lightEffectMat->Set("_LightSmoothness", *volume._LightSmoothness);
  lightEffectMat->Set("_LightCurvity", *volume._LightCurvity);
  lightEffectMat->Set("_LightRangeU", *volume._LightRangeU);
  lightEffectMat->Set("_LightRangeV", *volume._LightRangeV);
  lightEffectMat->Set("_InSideAddLightsIntensity", *volume._InSideAddLightsIntensity);
  lightEffectMat->Set("_DarkIntensity", *volume._DarkIntensity);
  lightEffectMat->Set("_SecondDarkIntensity", *volume._SecondDarkIntensity);
  lightEffectMat->Set("_DarkCurvity", *volume._DarkCurvity);
}

ENGINE_DESCRIBE(LightEffectRenderFeature) { ENGINE_FIELDS(lightMat, evt); }

void LightEffectRenderFeature::Create() {
  // The pass gets its own copies of the event and the material pointer, so a later change to
  // either field takes effect only at the next Create.
  _lightEffectPass = std::make_unique<LightEffectPass>(evt, lightMat);
}

void LightEffectRenderFeature::AddPasses(PassQueue& queue, const RenderingData& data) {
  // This is a list of exclusions: a camera that is not among these four gets the pass.
  if (CameraIsOneOf(data, {kUiCamera, kCombatCamera, kBaseCamera, kSceneCamera})) return;
  _lightEffectPass->SetUp(data.colorTarget);
  queue.Enqueue(*_lightEffectPass);
}
