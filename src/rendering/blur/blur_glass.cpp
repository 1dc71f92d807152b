/*
 * Copies the combat camera's colours into a smaller target and publishes it to the shaders. The
 * feature makes one pass and queues it while the volume is on; the pass then records the copy and
 * the publishing.
 */
#include "rendering/blur/blur_glass.h"

#include "platform/base/describe.h"
#include "rendering/common/camera_filter.h"

using namespace engine;

ENGINE_DESCRIBE(BlurGlassVolume) { ENGINE_FIELDS(Enable, BlurSize); }

void BlurGlassRenderPass::Execute(RenderContext& context, const RenderingData& data) {
  SubmitRender(*this, "BlurGlassRenderPass", context, data);
}

void BlurGlassRenderPass::Render(CommandBuffer& cmd, const RenderingData& data) {
  // The divisor applies to width and height alike: at 2, a 1920 x 1080 picture gives 960 x 540.
  const FrameTarget copy{.name = "blurGlassTempRT",
                         .format = Format::RgbaHalf,
                         .filter = Filter::Point,
                         .divisor = *_blurGlassVolume->BlurSize,
                         .depthBits = 32};
  m_source = data.colorTarget;
  // Held until the camera ends: glass may be drawn at any later moment.
  CopyFrame(cmd, data, copy, m_source);
  cmd.Publish("_BlurGlassTex", copy.name);
}

ENGINE_DESCRIBE(BlurGlassRenderFeature) { ENGINE_FIELDS(evt); }

void BlurGlassRenderFeature::Create() {
  _blurGlassRenderPass = std::make_unique<BlurGlassRenderPass>(evt);
}

void BlurGlassRenderFeature::AddPasses(PassQueue& queue, const RenderingData& data) {
  // Render() reads the volume without a test of its own and relies on this one.
  if (IsOn(_blurGlassVolume) && data.cameraName() == kCombatCamera)
    queue.Enqueue(*_blurGlassRenderPass);
}
