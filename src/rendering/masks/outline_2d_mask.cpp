/*
 * Draws the layer "Outline" and then the layer "Player" into one single-channel mask, publishes
 * it, and runs the outline material over the camera's picture. The feature builds the pass once
 * and, for each listed camera, hands it the descriptor, the mask's id and the current width and
 * alpha before queueing it. Configure then declares the target, Execute fills and reads it, and
 * CleanUpFrame gives it back, so each step depends on the one before.
 */
#include "rendering/masks/outline_2d_mask.h"

#include "platform/base/describe.h"
#include "rendering/common/camera_filter.h"
#include "rendering/common/mask_drawing.h"

using namespace engine;

Outline2dMaskPass::Outline2dMaskPass(RenderPassEvent evt, MaterialPtr outlineMat)
    : RenderPass(evt), _outlineMat(std::move(outlineMat)) {}

void Outline2dMaskPass::SetUp(TargetDescriptor renderTextureDescriptor,
                              TargetId renderTargetHandle) {
  descriptor = renderTextureDescriptor;
  descriptor.format = Format::R8;
  attachmentHandle = std::move(renderTargetHandle);
}

void Outline2dMaskPass::Configure(CommandBuffer& cmd, const TargetDescriptor&) {
  DeclareTemporary(cmd, attachmentHandle, ScaledTarget(descriptor, 1, Format::R8));
}

void Outline2dMaskPass::Execute(RenderContext& context, const RenderingData& data) {
  const auto cmd = CommandBuffer::Take("Outline2dPass");
  m_FilteringSettings.layers = LayerMask::Named("Outline");
  context.DrawRenderers({m_ShaderTagIds}, m_FilteringSettings);
  // The player comes second, under a tag of its own, so that it can take away what the outlined
  // objects wrote. In the other order they would draw over it.
  m_FilteringSettings.layers = LayerMask::Named("Player");
  context.DrawRenderers({{"Outline2dCulling"}}, m_FilteringSettings);
  cmd->Publish("_Outline2dMask", attachmentHandle);

  if (_outlineMat) {
    _outlineMat->Set("_OutlineWidth", outlineWidth);
    _outlineMat->Set("_OutlineAlpha", outlineAlpha);
    BlitThrough(*cmd, data, *_outlineMat,
                {.name = "OutlineRT", .format = Format::Default, .filter = Filter::Point});
  }
  // The draws above went straight to the context, ahead of this buffer, so the mask is filled when
  // the blit reads it.
  context.Submit(*cmd);
}

void Outline2dMaskPass::CleanUpFrame(CommandBuffer& cmd) { ReleaseHandle(cmd, attachmentHandle); }

ENGINE_DESCRIBE(Outline2dMaskRenderFeature) {
  ENGINE_FIELDS(_evt, _outlineMat, cameraNameList, outlineWidth, outlineAlpha);
}

void Outline2dMaskRenderFeature::Create() {
  _outline2dMaskPass = std::make_unique<Outline2dMaskPass>(_evt, _outlineMat);
}

void Outline2dMaskRenderFeature::AddPasses(PassQueue& queue, const RenderingData& data) {
  if (!CameraIsListed(data, cameraNameList)) return;
  _outline2dMaskPass->SetUp(data.descriptor, _outline2dMaskHandle);
  // Copied at each queueing, so a changed width or alpha shows without a new Create; the event and
  // the material are taken only in Create.
  _outline2dMaskPass->outlineWidth = outlineWidth;
  _outline2dMaskPass->outlineAlpha = outlineAlpha;
  queue.Enqueue(*_outline2dMaskPass);
}
