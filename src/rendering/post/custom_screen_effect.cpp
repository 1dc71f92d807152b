/*
 * Runs one configured material over the colour target of each listed camera. The feature builds
 * the pass once and queues it by camera name; Execute checks the material and the switch, and
 * SubmitRender calls back into Render, which records the blit.
 */
#include "rendering/post/custom_screen_effect.h"

#include "platform/base/describe.h"
#include "rendering/common/camera_filter.h"

using namespace engine;

ENGINE_DESCRIBE(ScreenEffectConfiguration) {
  ENGINE_FIELDS(enable, renderPassName, renderPassEvent, filterMode, RenderTextureFormat);
}

CustomScreenEffectPass::CustomScreenEffectPass(const ScreenEffectConfiguration& configuration,
                                               MaterialPtr mat)
    : RenderPass(configuration.renderPassEvent),
      _configuration(configuration),
      _mat(std::move(mat)) {}

void CustomScreenEffectPass::Execute(RenderContext& context, const RenderingData& data) {
  // Tested here and not in AddPasses, so a disabled effect is still queued but records nothing.
  if (_mat && _configuration.enable)
    SubmitRender(*this, _configuration.renderPassName, context, data);
}

void CustomScreenEffectPass::Render(CommandBuffer& cmd, const RenderingData& data) {
  m_source = data.colorTarget;
  BlitThrough(cmd, data, *_mat,
              {_configuration.renderPassName + "RT", _configuration.RenderTextureFormat,
               _configuration.filterMode},
              m_source);
}

ENGINE_DESCRIBE(CustomScreenEffectRenderFeature) {
  ENGINE_FIELDS(screenEffectConfiguration, targetCameraNames, blitMat);
}

void CustomScreenEffectRenderFeature::Create() {
  // The pass refers to the feature's own configuration but holds its own material pointer, so a
  // `blitMat` assigned later has no effect until Create runs again.
  _customScreenEffectPass =
      std::make_unique<CustomScreenEffectPass>(screenEffectConfiguration, blitMat);
}

void CustomScreenEffectRenderFeature::AddPasses(PassQueue& queue, const RenderingData& data) {
  if (CameraIsListed(data, targetCameraNames)) queue.Enqueue(*_customScreenEffectPass);
}
