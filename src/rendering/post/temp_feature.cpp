/*
 * Queues the pass only while the volume is on; the pass then submits an empty recording, so a copy
 * of it already has its switch and its place in the frame.
 */
#include "rendering/post/temp_feature.h"

#include "platform/base/describe.h"

using namespace engine;

ENGINE_DESCRIBE(TempVolume) { ENGINE_FIELDS(Enable); }

void TempRenderPass::Execute(RenderContext& context, const RenderingData& data) {
  SubmitRender(*this, cmdTag, context, data);
}

void TempRenderPass::Render(CommandBuffer&, const RenderingData&) {}

ENGINE_DESCRIBE(TempRenderFeature) { ENGINE_FIELDS(evt, mat); }

void TempRenderFeature::Create() { _tempRenderPass = std::make_unique<TempRenderPass>(evt); }

void TempRenderFeature::AddPasses(PassQueue& queue, const RenderingData&) {
  if (IsOn(_tempVolume)) queue.Enqueue(*_tempRenderPass);
}
