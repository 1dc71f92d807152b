/*
 * Runs the filter material over a camera's picture while the volume is on. The feature tests the
 * volume before queueing, Execute tests the material, and SubmitRender then calls Render, which
 * records the blit.
 */
#include "rendering/post/snn.h"

#include "platform/base/describe.h"

using namespace engine;

ENGINE_DESCRIBE(SNNVolume) { ENGINE_FIELDS(Enable); }

void SNNRenderPass::Execute(RenderContext& context, const RenderingData& data) {
  if (mat) SubmitRender(*this, cmdTag, context, data);
}

void SNNRenderPass::Render(CommandBuffer& cmd, const RenderingData& data) {
  BlitThrough(cmd, data, *mat, {"SNNTempRT", Format::Default, Filter::Point});
}

ENGINE_DESCRIBE(SNNRenderFeature) { ENGINE_FIELDS(evt, mat); }

void SNNRenderFeature::Create() { _snnRenderPass = std::make_unique<SNNRenderPass>(evt, mat); }

void SNNRenderFeature::AddPasses(PassQueue& queue, const RenderingData&) {
  if (IsOn(_snnVolume)) queue.Enqueue(*_snnRenderPass);
}
