/*
 * Draws faces and then hair into one target of the camera's size, each group picked by its own
 * layers and shader tag, and publishes the result. The feature sets up and queues the pass for
 * every camera it is called for, without a check of names.
 */
#include "rendering/masks/hair_mask.h"

#include "platform/base/describe.h"
#include "rendering/common/mask_drawing.h"

using namespace engine;

void HairPass::SetUp(TargetDescriptor renderTextureDescriptor, TargetId renderTargetHandle) {
  // Keeps the camera's depth bits, on which the sorting of faces against hair depends.
  descriptor = renderTextureDescriptor;
  descriptor.format = Format::R8;
  // Point filtering returns stored values as they are, so a sample on an edge never mixes face and
  // hair.
  descriptor.filter = Filter::Point;
  attachmentHandle = std::move(renderTargetHandle);
}

void HairPass::Configure(CommandBuffer& cmd, const TargetDescriptor&) {
  DeclareTemporary(cmd, attachmentHandle, descriptor);
}

void HairPass::Execute(RenderContext& context, const RenderingData&) {
  const auto cmd = CommandBuffer::Take();
  cmd->BeginScope("HairMaskPass");
  m_face_FilteringSettings.layers = faceLayer;
  m_hair_FilteringSettings.layers = hairLayer;
  context.DrawRenderers({{faceShaderTagId}, DrawOrder::Opaque}, m_face_FilteringSettings);
  context.DrawRenderers({{hairShaderTagId}, DrawOrder::Opaque}, m_hair_FilteringSettings);
  // Takes effect at Submit, once both draws have been issued.
  cmd->Publish("_HairMask", attachmentHandle);
  cmd->EndScope();
  context.Submit(*cmd);
}

void HairPass::CleanUpFrame(CommandBuffer& cmd) { ReleaseHandle(cmd, attachmentHandle); }

ENGINE_DESCRIBE(HairRenderFeature) { ENGINE_FIELDS(_evt, _faceLayer, _hairLayer); }

void HairRenderFeature::Create() {
  _hairPass = std::make_unique<HairPass>(_evt, _faceLayer, _hairLayer);
}

void HairRenderFeature::AddPasses(PassQueue& queue, const RenderingData& data) {
  _hairPass->SetUp(data.descriptor, _hairMaskHandle);
  queue.Enqueue(*_hairPass);
}
