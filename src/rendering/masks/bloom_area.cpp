/*
 * Draws the renderers that carry the bloom-area shader tag into a temporary target and publishes
 * it as a global texture. For a listed camera the feature stores the size, format and ratio in the
 * pass and queues it; the pass then declares the target, draws into it and releases it at the
 * frame's clean-up.
 */
#include "rendering/masks/bloom_area.h"

#include "platform/base/describe.h"
#include "rendering/common/camera_filter.h"
#include "rendering/common/mask_drawing.h"

using namespace engine;

void BloomAreaRenderPass::SetUp(TargetDescriptor renderTextureDescriptor, TargetId bloomAreaHandle,
                                float ratio, Format renderTextureFormat) {
  descriptor = renderTextureDescriptor;
  descriptor.format = renderTextureFormat;
  descriptor.depthBits = 0;
  _bloomAreaHandle = std::move(bloomAreaHandle);
  _ratio = ratio;
}

void BloomAreaRenderPass::Configure(CommandBuffer& cmd, const TargetDescriptor&) {
  // At the default ratio of 0.5, a camera of 1920 by 1080 gets a mask of 960 by 540.
  DeclareTemporary(cmd, _bloomAreaHandle, ScaledTarget(descriptor, _ratio, descriptor.format));
}

void BloomAreaRenderPass::Execute(RenderContext& context, const RenderingData&) {
  DrawMask(context, _bloomAreaHandle,
           {.bufferName = "Render CustomMask Pass",
            .drawing = {{_bloomAreaShaderTag}},
            .globalName = "_BloomAreaMask"});
}

void BloomAreaRenderPass::CleanUpFrame(CommandBuffer& cmd) {
  cmd.ReleaseTemporary(_bloomAreaHandle.temporary());
}

ENGINE_DESCRIBE(BloomAreaRenderFeature) {
  ENGINE_FIELDS(evt, camNameList, ratio, renderTextureFormat);
}

void BloomAreaRenderFeature::Create() {
  _bloomAreaRenderPass = std::make_unique<BloomAreaRenderPass>(evt);
}

void BloomAreaRenderFeature::AddPasses(PassQueue& queue, const RenderingData& data) {
  const bool listed = CameraIsListed(data, camNameList);
  // Must come before the early return: the keyword is global, so it would otherwise stay on from a
  // listed camera while an unlisted one draws.
  ShaderGlobals::SetKeyword("USE_BLOOMAREA", listed);
  if (!listed) return;
  _bloomAreaRenderPass->SetUp(data.descriptor, _bloomAreaHandle, ratio, renderTextureFormat);
  queue.Enqueue(*_bloomAreaRenderPass);
}
