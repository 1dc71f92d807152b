/*
 * Draws two groups of layers into one camera-sized target with a single material, and publishes
 * the result as a global texture. The feature queues the pass only if the volume is on and the
 * camera is listed. The pass reads both layer masks from the volume as it draws, so they can
 * change from frame to frame.
 */
#include "rendering/masks/full_screen_mask.h"

#include "platform/base/describe.h"
#include "platform/base/log.h"
#include "rendering/common/camera_filter.h"
#include "rendering/common/mask_drawing.h"

using namespace engine;

ENGINE_DESCRIBE(GameMaskVolume) { ENGINE_FIELDS(Enable, GameStageLayerMask, OcclusionLayerMask); }

FullScreenMaskPass::FullScreenMaskPass(QueueRange renderQueueRange, RenderPassEvent evt,
                                       MaterialPtr material)
    : RenderPass(evt),
      maskMat(std::move(material)),
      m_FilteringSettings{renderQueueRange},
      m_FilteringOcclusionSettings{renderQueueRange} {}

void FullScreenMaskPass::SetUp(TargetDescriptor renderTextureDescriptor,
                               TargetId renderTargetHandle) {
  // Takes only the size from the camera. The 32 depth bits give the mask a depth buffer that both
  // draws share, and point filtering keeps samples at its edges from blending.
  descriptor = {renderTextureDescriptor.width, renderTextureDescriptor.height, Format::Rgba8, 32,
                Filter::Point};
  attachmentHandle = std::move(renderTargetHandle);
}

void FullScreenMaskPass::Configure(CommandBuffer& cmd, const TargetDescriptor&) {
  DeclareTemporary(cmd, attachmentHandle, descriptor);
}

void FullScreenMaskPass::Execute(RenderContext& context, const RenderingData&) {
  // Without a material nothing is drawn or published; the message says that the material is
  // missing.
  if (!maskMat) return LogError("材质丢失");
  const auto cmd = CommandBuffer::Take(m_ProfilerTag);
  cmd->BeginScope(m_ProfilerTag);
  // The material replaces each object's own, so the tags only decide which renderers take part.
  DrawingSettings drawing{.tags = m_ShaderTagIds, .overrideMaterial = maskMat};
  m_FilteringSettings.layers = *_gameMaskVolume->GameStageLayerMask;
  context.DrawRenderers(drawing, m_FilteringSettings);
  // Changes the settings that the first draw used, so it must stay between the two draws.
  drawing.overridePass = 1;
  m_FilteringOcclusionSettings.layers = *_gameMaskVolume->OcclusionLayerMask;
  context.DrawRenderers(drawing, m_FilteringOcclusionSettings);
  // Recorded in a buffer that is submitted after both draws have been issued.
  cmd->Publish("_MaskRT", attachmentHandle);
  cmd->EndScope();
  context.Submit(*cmd);
}

void FullScreenMaskPass::CleanUpFrame(CommandBuffer& cmd) { ReleaseHandle(cmd, attachmentHandle); }

ENGINE_DESCRIBE(FullScreenMaskRenderFeature) { ENGINE_FIELDS(evt, maskMat, cameraNames); }

void FullScreenMaskRenderFeature::Create() {
  pass_ = std::make_unique<FullScreenMaskPass>(QueueRange(), evt, maskMat);
}

void FullScreenMaskRenderFeature::AddPasses(PassQueue& queue, const RenderingData& data) {
  if (!IsOn(volume_) || !CameraIsListed(data, cameraNames)) return;
  pass_->SetUp(data.descriptor, "FullScreenMaskHandle");
  queue.Enqueue(*pass_);
}
