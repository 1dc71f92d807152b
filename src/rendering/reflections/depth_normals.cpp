/*
 * Draws the scene once more with a single material and publishes the result for other shaders. In
 * each frame AddPasses calls SetUp with the camera's size and the target; Configure then declares
 * that target, Execute draws and publishes, and CleanUpFrame releases it. SetUp has to come first,
 * because the other three work from what it stored.
 */
#include "rendering/reflections/depth_normals.h"

#include "platform/base/describe.h"
#include "rendering/common/camera_filter.h"
#include "rendering/common/mask_drawing.h"

using namespace engine;

DepthNormalsPass::DepthNormalsPass(QueueRange renderQueueRange, LayerMask layerMask,
                                   MaterialPtr material)
    : depthNormalsMaterial(std::move(material)), m_FilteringSettings{renderQueueRange, layerMask} {}

void DepthNormalsPass::SetUp(TargetDescriptor baseDescriptor, TargetId handle) {
  // Only the size comes from the camera. Point filtering keeps the normals on either side of an
  // edge from being averaged.
  _descriptor = {baseDescriptor.width, baseDescriptor.height, Format::Rgba8, kDepthBufferBits,
                 Filter::Point};
  depthAttachmentHandle = std::move(handle);
}

void DepthNormalsPass::Configure(CommandBuffer& cmd, const TargetDescriptor&) {
  DeclareTemporary(cmd, depthAttachmentHandle, _descriptor);
}

void DepthNormalsPass::Execute(RenderContext& context, const RenderingData&) {
  const auto cmd = CommandBuffer::Take(m_ProfilerTag);
  // Submitted at once, so that the draws fall inside the scope.
  cmd->BeginScope(m_ProfilerTag);
  context.Submit(*cmd);
  // Without this the second Submit would send BeginScope again, leaving two begins for one end.
  cmd->Reset();

  context.DrawRenderers({{m_ShaderTagId}, DrawOrder::Opaque, depthNormalsMaterial},
                        m_FilteringSettings);
  cmd->Publish("_CustomCameraNormalsTexture", depthAttachmentHandle);
  cmd->EndScope();
  context.Submit(*cmd);
}

void DepthNormalsPass::CleanUpFrame(CommandBuffer& cmd) {
  ReleaseHandle(cmd, depthAttachmentHandle);
}

ENGINE_DESCRIBE(DepthNormalsFeature) { ENGINE_FIELDS(depthNormalsMaterial); }

void DepthNormalsFeature::Create() {
  depthNormalsPass =
      std::make_unique<DepthNormalsPass>(QueueRange(), LayerMask::All(), depthNormalsMaterial);
  // The constructor takes no event, so it is set here, before the pass is first queued.
  depthNormalsPass->SetEvent(RenderPassEvent::AfterTransparents);
}

void DepthNormalsFeature::AddPasses(PassQueue& queue, const RenderingData& data) {
  if (!IsOn(_ssrVolume) || data.cameraName() != kCombatCamera) return;
  depthNormalsPass->SetUp(data.descriptor, depthNormalsTexture);
  queue.Enqueue(*depthNormalsPass);
}
