/*
 * Draws the objects of the chosen layers into a mask, then runs a full-screen material over the
 * frame with that mask published as a global. AddPasses picks the camera by name and calls SetUp,
 * from whose descriptor Configure declares the mask target. Execute draws the mask and records the
 * blit, and CleanUpFrame releases the mask once the frame no longer needs it.
 */
#include "rendering/volumetric_light/zoom_light.h"

#include "platform/base/describe.h"
#include "rendering/common/mask_drawing.h"

using namespace engine;

namespace {

const PropertyId FocusPowerId = "_FocusPower";
const PropertyId FocusDetailId = "_FocusDetail";
const PropertyId FocusScreenPositionId = "_FocusScreenPosition";
const PropertyId ReferenceResolutionXId = "_ReferenceResolutionX";

}  // namespace

ENGINE_DESCRIBE(ZoomVolumetricLightVolume) {
  ENGINE_FIELDS(Enable, focusPower, focusDetail, focusScreenPosition, referenceResolutionX,
                layerMask);
}

ZoomVolumetricLightPass::ZoomVolumetricLightPass(RenderPassEvent evt, MaterialPtr mat,
                                                 MaterialPtr maskMat)
    : RenderPass(evt), mat(std::move(mat)), maskMat(std::move(maskMat)) {}

void ZoomVolumetricLightPass::SetUp(TargetDescriptor renderTextureDescriptor,
                                    TargetId renderTargetHandle) {
  // The mask keeps the camera's size, and only its format and filter are replaced.
  descriptor = renderTextureDescriptor;
  descriptor.format = Format::Rgba8;
  descriptor.filter = Filter::Point;
  attachmentHandle = std::move(renderTargetHandle);
}

void ZoomVolumetricLightPass::Configure(CommandBuffer& cmd, const TargetDescriptor&) {
  DeclareTemporary(cmd, attachmentHandle, descriptor);
}

void ZoomVolumetricLightPass::Execute(RenderContext& context, const RenderingData& data) {
  // Without the material nothing could use the mask, so it is not drawn either.
  if (!mat) return;
  const auto cmd = CommandBuffer::Take("ZoomVolumetricLightRenderPass");
  cmd->BeginScope("MapAddLightsRenderPass");
  // Read again at each execution, so a change of layers in the volume shows without creating the
  // pass anew.
  m_FilteringSettings.layers = *_zoomVolumetricLightVolume->layerMask;
  // These draws go straight to the context while the blit waits in `cmd` until the submit at the
  // end, so the mask is drawn before the blit samples it.
  context.DrawRenderers({.tags = m_ShaderTagIds, .overrideMaterial = maskMat}, m_FilteringSettings);
  cmd->Publish("_ZoomVolumetricLightMask", attachmentHandle);
  cmd->EndScope();

  // The material has to hold the current values before the blit that uses it is recorded and
  // submitted.
  SetParam();
  BlitThrough(*cmd, data, *mat,
              {.name = m_temp, .format = Format::Default, .filter = Filter::Point});
  context.Submit(*cmd);
}

void ZoomVolumetricLightPass::CleanUpFrame(CommandBuffer& cmd) {
  // The mask is sampled by the blit in Execute, so it can't be released any earlier than this.
  ReleaseHandle(cmd, attachmentHandle);
}

void ZoomVolumetricLightPass::SetParam() {
  const ZoomVolumetricLightVolume& volume = *_zoomVolumetricLightVolume;
  mat->Set(FocusPowerId, *volume.focusPower);
  mat->Set(FocusDetailId, *volume.focusDetail);
  mat->Set(FocusScreenPositionId, *volume.focusScreenPosition);
  mat->Set(ReferenceResolutionXId, *volume.referenceResolutionX);
}

ENGINE_DESCRIBE(ZoomVolumetricLightRenderFeature) { ENGINE_FIELDS(mat, maskMat, evt, CameraName); }

void ZoomVolumetricLightRenderFeature::Create() {
  _zoomVolumetricLightPass = std::make_unique<ZoomVolumetricLightPass>(evt, mat, maskMat);
}

void ZoomVolumetricLightRenderFeature::AddPasses(PassQueue& queue, const RenderingData& data) {
  if (!mat || !IsOn(_zoomVolumetricLightVolume) || data.cameraName() != CameraName) return;
  // Repeated each time the pass is queued, because one pass serves every frame and the camera's
  // descriptor may have changed, for instance after a resize.
  _zoomVolumetricLightPass->SetUp(data.descriptor, _zoomVolumetricMaskHandle);
  queue.Enqueue(*_zoomVolumetricLightPass);
}
