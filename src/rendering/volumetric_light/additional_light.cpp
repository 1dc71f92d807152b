/*
 * Marches the light into a small map, blurs that map and combines it with the frame. Each step
 * publishes its result under one global name, and the next step's material reads it from there, so
 * the order of blits and publishes in Render and Blur is what links them. The feature queues the
 * pass while the volume is on, and the pass reads the blur settings from its own view of the same
 * volume.
 */
#include "rendering/volumetric_light/additional_light.h"

#include "platform/base/describe.h"

using namespace engine;

namespace {

const PropertyId kLightMap = "_VolumetricLightMap";
const PropertyId kMarched = "AdditionalVolumetricLightRT";
const PropertyId kFrameCopy = "CombineVolumetricLightRT";
const PropertyId kHalfBlurred = "tempBlurRT";
const PropertyId kBlurred = "tempBlurRT1";

}  // namespace

ENGINE_DESCRIBE(AdditionalVolumetricLightVolume) {
  ENGINE_FIELDS(Enable, Iterations, DownSampe, BlurSpeed);
}

AdditionalVolumetricLightPass::AdditionalVolumetricLightPass(RenderPassEvent evt, MaterialPtr mat,
                                                             MaterialPtr combineMat,
                                                             MaterialPtr blurMat)
    : RenderPass(evt),
      volumetricLightmat(std::move(mat)),
      blurMat(std::move(blurMat)),
      combineMat(std::move(combineMat)) {}

void AdditionalVolumetricLightPass::Execute(RenderContext& context, const RenderingData& data) {
  // AddPasses tests the other two materials but not the blur material, which Blur dereferences;
  // without it the pass draws nothing.
  if (!volumetricLightmat || !blurMat || !combineMat) return;
  SubmitRender(*this, "AdditionalVolumetricLightRenderPass", context, data);
}

void AdditionalVolumetricLightPass::Render(CommandBuffer& cmd, const RenderingData& data) {
  // A sixth of the camera's size on each side: 1920 by 1080 is marched at 320 by 180.
  TakeFrameTarget(cmd, data, {.name = kMarched, .format = Format::R11G11B10, .divisor = 6});
  TakeFrameTarget(cmd, data, {.name = kFrameCopy, .format = Format::R11G11B10});
  cmd.Blit(data.colorTarget, kMarched, *volumetricLightmat);
  cmd.Publish(kLightMap, kMarched);
  Blur(cmd, data);
  // The combine writes to the colour target, so it has to read the frame from a copy.
  cmd.Blit(data.colorTarget, kFrameCopy);
  cmd.Blit(kFrameCopy, data.colorTarget, *combineMat);
  // The blurred map is taken in Blur but released here, because the combine still samples it. The
  // half-blurred one is already released inside the loop.
  for (const PropertyId target : {kMarched, kFrameCopy, kBlurred}) cmd.ReleaseTemporary(target);
}

void AdditionalVolumetricLightPass::Blur(CommandBuffer& cmd, const RenderingData& data) {
  const AdditionalVolumetricLightVolume& volume = *_additionalVolumetricLightVolume;
  // This takes the target that the loop's second blit overwrites. With zero iterations it is never
  // published, and the combine uses the unblurred map.
  CopyFrame(cmd, data, {.name = kBlurred, .divisor = *volume.DownSampe});
  for (int i = 0; i < *volume.Iterations; ++i) {
    // With a BlurSpeed of 2, the values set for three iterations are 1, 3 and 5.
    blurMat->Set("_BlurSize", *volume.BlurSpeed * static_cast<float>(i) + 1);
    TakeFrameTarget(cmd, data, {.name = kHalfBlurred, .divisor = *volume.DownSampe});
    cmd.Blit(data.colorTarget, kHalfBlurred, *blurMat, 0);
    // The second blit's source is the frame, so it finds the half-blurred map only through this
    // global.
    cmd.Publish(kLightMap, kHalfBlurred);
    cmd.Blit(data.colorTarget, kBlurred, *blurMat, 1);
    cmd.Publish(kLightMap, kBlurred);
    cmd.ReleaseTemporary(kHalfBlurred);
  }
}

ENGINE_DESCRIBE(AdditionalVolumetricLightRenderFeature) {
  ENGINE_FIELDS(_evt, _mat, _combineMat, _blurMat);
}

void AdditionalVolumetricLightRenderFeature::Create() {
  _additionalVolumetricLightPass =
      std::make_unique<AdditionalVolumetricLightPass>(_evt, _mat, _combineMat, _blurMat);
}

void AdditionalVolumetricLightRenderFeature::AddPasses(PassQueue& queue, const RenderingData&) {
  if (IsOn(_additionalVolumetricLightVolume) && _mat && _combineMat)
    queue.Enqueue(*_additionalVolumetricLightPass);
}
