/*
 * Lays fog over the frame with a full-screen material, once for the map camera and once for the
 * combat camera. The two chains have the same shape: the feature checks its volume and the
 * camera's name, and the pass copies the volume into its material, copies the frame and blits it
 * back through the fog. The helpers at the top hold what both share.
 */
#include "rendering/weather/fog.h"

#include "platform/base/describe.h"
#include "rendering/common/camera_filter.h"
#include "rendering/host_view.h"

using namespace engine;

namespace {

// Works on both fog volumes, which have no common fog base, because their shared fields have the
// same names. Renaming one of these fields in either volume stops this from compiling.
template <class AnyFogVolume>
void SetSharedValues(Material& fog, const AnyFogVolume& volume) {
  fog.Set("_FogDensity", *volume.HeightFogDensity);
  fog.Set("_FogColor", *volume.FogColor);
  fog.Set("_FogXSpeed", *volume.FogXSpeed);
  fog.Set("_FogYSpeed", *volume.FogYSpeed);
  fog.Set("_NoiseAmount", *volume.NoiseAmount);
}

// The copy is held until the camera ends.
void DrawFog(CommandBuffer& cmd, const RenderingData& data, const Material& fog, PropertyId copy) {
  // The fog is written to the colour target, so the material has to read the picture from a copy.
  CopyFrame(cmd, data, {copy, Format::DefaultHdr});
  cmd.Blit(copy, data.colorTarget, fog);
}

}  // namespace

ENGINE_DESCRIBE(FogVolume) {
  ENGINE_FIELDS(Enable, HeightFogDensity, FogColor, FogXSpeed, FogYSpeed, NoiseAmount,
                DepthFogDensity, HeightMap);
}

void FogRenderPass::Execute(RenderContext& context, const RenderingData& data) {
  // AddPasses does not test the material, so a feature without one queues a pass that ends here.
  if (fogMat) SubmitRender(*this, "FogRenderPass", context, data);
}

void FogRenderPass::Render(CommandBuffer& cmd, const RenderingData& data) {
  // The values are written on each Render, so a change in the volume shows in the next frame.
  SetParams();
  DrawFog(cmd, data, *fogMat, "FogTempRT");
}

void FogRenderPass::SetParams() {
  SetSharedValues(*fogMat, *_fogVolume);
  fogMat->Set("_DepthFogDensity", *_fogVolume->DepthFogDensity);
  fogMat->Set("_HeightMap", *_fogVolume->HeightMap);
  // Has no counterpart in the volume: it follows the player and has to be fetched anew for each
  // frame.
  fogMat->Set("_PlayerPos", HostView::PlayerOnScreen());
}

ENGINE_DESCRIBE(FogRenderFeature) { ENGINE_FIELDS(evt, mat); }

void FogRenderFeature::Create() { _fogRenderPass = std::make_unique<FogRenderPass>(evt, mat); }

void FogRenderFeature::AddPasses(PassQueue& queue, const RenderingData& data) {
  if (IsOn(_fogVolume) && data.cameraName() == kMapCamera) queue.Enqueue(*_fogRenderPass);
}

ENGINE_DESCRIBE(SceneFogVolume) {
  ENGINE_FIELDS(Enable, renderPassEvent, HeightFogDensity, FogColor, FogXSpeed, FogYSpeed,
                NoiseAmount, FogStart, FogEnd, DisturbStrength);
}

// The first parameter is left unnamed and the base is built with its default event. `_fogVolume`
// is a member and so is already constructed when the body reads it.
SceneFogRenderPass::SceneFogRenderPass(RenderPassEvent, MaterialPtr mat) : fogMat(std::move(mat)) {
  SetEvent(*_fogVolume->renderPassEvent);
}

void SceneFogRenderPass::Execute(RenderContext& context, const RenderingData& data) {
  if (fogMat) SubmitRender(*this, "SceneFogRenderPass", context, data);
}

void SceneFogRenderPass::Render(CommandBuffer& cmd, const RenderingData& data) {
  SetParams();
  // The copy has a different name from the map fog's, which keeps the two temporaries apart.
  DrawFog(cmd, data, *fogMat, "SceneFogTempRT");
}

void SceneFogRenderPass::SetParams() {
  SetSharedValues(*fogMat, *_fogVolume);
  fogMat->Set("_FogStart", *_fogVolume->FogStart);
  fogMat->Set("_FogEnd", *_fogVolume->FogEnd);
  fogMat->Set("_DisturbStrength", *_fogVolume->DisturbStrength);
}

ENGINE_DESCRIBE(SceneFogRenderFeature) { ENGINE_FIELDS(evt, mat); }

void SceneFogRenderFeature::Create() {
  // The event passed here has no effect, since the constructor sets the volume's own event over
  // it.
  _fogRenderPass = std::make_unique<SceneFogRenderPass>(RenderPassEvent::BeforeRendering, mat);
}

void SceneFogRenderFeature::AddPasses(PassQueue& queue, const RenderingData& data) {
  if (IsOn(_fogVolume) && data.cameraName() == kCombatCamera) queue.Enqueue(*_fogRenderPass);
}
