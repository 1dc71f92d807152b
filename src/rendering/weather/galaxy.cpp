/*
 * Draws a full-screen galaxy over the combat and scene cameras while its volume is on. AddPasses
 * gives the pass the camera's colour target through SetUp and queues it. Execute checks the volume
 * and the material, and Render then copies the settings into the material before it records the
 * blit, so each frame shows the volume's current values.
 */
#include "rendering/weather/galaxy.h"

#include "platform/base/describe.h"
#include "rendering/common/camera_filter.h"

using namespace engine;

ENGINE_DESCRIBE(GalaxyVolume) {
  ENGINE_FIELDS(Enable, _DisturbTex, _DissolveTex, _CubeMap, _DissolveCenter);
  ENGINE_FIELDS(_RotateSpeedY, _RotateSpeedX, _RotateAngleY, _RotateAngleX);
  ENGINE_FIELDS(_DisturbSpeedU, _DisturbSpeedV, _dissolveIntensity, _dissolveWidth);
  ENGINE_FIELDS(_dissolveSmoothness, _Alpha, RayDistance, _dissolveEmission);
}

void GalaxyPass::Execute(RenderContext& context, const RenderingData& data) {
  // The material is tested only here, since AddPasses queues the pass without looking at it;
  // SetParams and Render dereference it freely.
  if (!IsOn(_galaxyVolume) || !fullScreenGalaxyMat) return;
  SubmitRender(*this, "Galaxy Render Pass", context, data);
}

void GalaxyPass::Render(CommandBuffer& cmd, const RenderingData& data) {
  SetParams();
  // Unlike the fog passes, this one names its target explicitly through `m_source`.
  BlitThrough(cmd, data, *fullScreenGalaxyMat, {"galaxy tempRT", Format::Default, Filter::Point},
              m_source);
}

void GalaxyPass::SetParams() {
  const GalaxyVolume& volume = *_galaxyVolume;
  fullScreenGalaxyMat->Set("_DisturbTex", *volume._DisturbTex);
  fullScreenGalaxyMat->Set("_DissolveTex", *volume._DissolveTex);
  // The shader's name differs from the field's here, and again for RayDistance below, which gains
  // an underscore. A field's name therefore can't be taken as the property's name.
  fullScreenGalaxyMat->Set("_StarCubeMap", *volume._CubeMap);
  fullScreenGalaxyMat->Set("_DissolveCenter", *volume._DissolveCenter);
  fullScreenGalaxyMat->Set("_RotateSpeedY", *volume._RotateSpeedY);
  fullScreenGalaxyMat->Set("_RotateSpeedX", *volume._RotateSpeedX);
  fullScreenGalaxyMat->Set("_RotateAngleY", *volume._RotateAngleY);
  fullScreenGalaxyMat->Set("_RotateAngleX", *volume._RotateAngleX);
  fullScreenGalaxyMat->Set("_DisturbSpeedU", *volume._DisturbSpeedU);
  fullScreenGalaxyMat->Set("_DisturbSpeedV", *volume._DisturbSpeedV);
  fullScreenGalaxyMat->Set("_dissolveIntensity", *volume._dissolveIntensity);
  fullScreenGalaxyMat->Set("_dissolveWidth", *volume._dissolveWidth);
  fullScreenGalaxyMat->Set("_dissolveSmoothness", *volume._dissolveSmoothness);
  fullScreenGalaxyMat->Set("_Alpha", *volume._Alpha);
  fullScreenGalaxyMat->Set("_RayDistance", *volume.RayDistance);
  fullScreenGalaxyMat->Set("_dissolveEmission", *volume._dissolveEmission);
}

ENGINE_DESCRIBE(GalaxyRenderFeature) { ENGINE_FIELDS(GalaxyMat); }

// Only the material is passed on; the feature has no event of its own to give.
void GalaxyRenderFeature::Create() { _galaxyPass = std::make_unique<GalaxyPass>(GalaxyMat); }

void GalaxyRenderFeature::AddPasses(PassQueue& queue, const RenderingData& data) {
  if (!IsOn(_galaxyVolume) || !CameraIsOneOf(data, {kCombatCamera, kSceneCamera})) return;
  // Repeated for each camera, because the one pass serves both and their colour targets may
  // differ.
  _galaxyPass->SetUp(data.colorTarget);
  queue.Enqueue(*_galaxyPass);
}
