/*
 * Draws the camera's picture back over itself through the zoom material. For a listed camera the
 * feature hands its colour target to the pass and queues it. The pass then sets the material's
 * values, copies the target and blits the copy back.
 */
#include "rendering/blur/zoom_blur.h"

#include "platform/base/describe.h"
#include "platform/base/log.h"
#include "rendering/common/camera_filter.h"

using namespace engine;

ENGINE_DESCRIBE(ZoomBlur) {
  ENGINE_FIELDS(Enable, focusPower, focusDetail, offsetU, offsetV, ROffset, BOffset);
}

void ZoomBlurRenderFeature::ZoomBlurPass::Execute(RenderContext& context,
                                                  const RenderingData& data) {
  // Tested before the switch, so a missing material is logged even for a camera without
  // post-processing.
  if (!ZoomBlurMat) return LogError("Material not created");
  if (data.camera.postProcessing && IsOn(zoomBlur)) SubmitRender(*this, k_RenderTag, context, data);
}

void ZoomBlurRenderFeature::ZoomBlurPass::Render(CommandBuffer& cmd, const RenderingData& data) {
  const ZoomBlur& volume = *zoomBlur;
  ZoomBlurMat->Set(FocusPowerId, *volume.focusPower);
  ZoomBlurMat->Set(FocusDetailId, *volume.focusDetail);
  ZoomBlurMat->Set("_OffsetU", *volume.offsetU);
  ZoomBlurMat->Set("_OffsetV", *volume.offsetV);
  ZoomBlurMat->Set("_ROffset", *volume.ROffset);
  ZoomBlurMat->Set("_BOffset", *volume.BOffset);

  // Published under the name that the pass also uses for its material's input.
  cmd.Publish(MainTexId, currentTarget);
  // At the scaled size, unlike the other passes' copies, and held until the camera ends.
  cmd.TakeTemporary(TempTargetId, {.width = data.descriptor.width,
                                   .height = data.descriptor.height,
                                   .filter = Filter::Bilinear});
  // The copy lets the material read the picture while it draws over it.
  cmd.Blit(currentTarget, TempTargetId);
  cmd.Blit(TempTargetId, currentTarget, *ZoomBlurMat, 0);
}

ENGINE_DESCRIBE(ZoomBlurRenderFeature) { ENGINE_FIELDS(mat, CameraName); }

void ZoomBlurRenderFeature::Create() {
  // The event is fixed here, not a field as in the other blur features.
  zoomBlurPass = std::make_unique<ZoomBlurPass>(RenderPassEvent::BeforePostProcessing, mat);
}

void ZoomBlurRenderFeature::AddPasses(PassQueue& queue, const RenderingData& data) {
  // An empty CameraName matches no camera, so the effect stays off.
  if (!CameraIsListed(data, CameraName) || !IsOn(zoomBlur)) return;
  // One pass serves the listed cameras, so its target is set anew for each.
  zoomBlurPass->SetUp(data.colorTarget);
  queue.Enqueue(*zoomBlurPass);
}
