/*
 * Draws the layers chosen in the volume into a full-size mask and publishes it for shaders. The
 * feature queues the pass only while the volume is on and the camera is not the UI's; Configure,
 * Execute and CleanUpFrame then declare, fill and release the target that SetUp named.
 */
#include "rendering/masks/tone_mapping_mask.h"

#include "platform/base/describe.h"
#include "rendering/common/camera_filter.h"
#include "rendering/common/mask_drawing.h"

using namespace engine;

ENGINE_DESCRIBE(ToneMappingVolume) { ENGINE_FIELDS(Enable, Mask); }

void ToneMappingPass::SetUp(TargetDescriptor renderTextureDescriptor, TargetId renderTargetHandle) {
  descriptor = renderTextureDescriptor;
  attachmentHandle = std::move(renderTargetHandle);
}

void ToneMappingPass::Configure(CommandBuffer& cmd, const TargetDescriptor&) {
  DeclareTemporary(cmd, attachmentHandle, ScaledTarget(descriptor, 1, Format::Default));
}

void ToneMappingPass::Execute(RenderContext& context, const RenderingData&) {
  // Read at each run, so a changed mask takes effect at once. Nothing is tested here: the
  // feature's IsOn check has to come first.
  m_FilteringSettings.layers = *volume->Mask;
  DrawMask(context, attachmentHandle,
           {"ToneMappingPass", {m_ShaderTagIds}, m_FilteringSettings, "_ToneMappingMask"});
}

void ToneMappingPass::CleanUpFrame(CommandBuffer& cmd) { ReleaseHandle(cmd, attachmentHandle); }

ENGINE_DESCRIBE(ToneMappingRenderFeature) { ENGINE_FIELDS(_evt); }

void ToneMappingRenderFeature::Create() {
  _toneMappingPass = std::make_unique<ToneMappingPass>(_evt);
}

void ToneMappingRenderFeature::AddPasses(PassQueue& queue, const RenderingData& data) {
  if (!IsOn(volume) || data.cameraName() == kUiCamera) return;
  _toneMappingPass->SetUp(data.descriptor, _toneMappingMaskHandle);
  queue.Enqueue(*_toneMappingPass);
}
