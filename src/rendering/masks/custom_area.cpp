/*
 * Draws one freely configured mask for each listed camera. The feature owns the configuration and
 * the pass refers to it, so there is no SetUp step: the feature only passes on the handle and
 * queues the pass.
 */
#include "rendering/masks/custom_area.h"

#include "platform/base/describe.h"
#include "rendering/common/camera_filter.h"
#include "rendering/common/mask_drawing.h"

using namespace engine;

ENGINE_DESCRIBE(CustomAreaConfiguration) {
  ENGINE_FIELDS(renderPassName, rtName, clearColor, shaderTags, layerMask, sortingCriteria);
  ENGINE_FIELDS(depthBuffer, renderPassEvent, ratio, filterMode, renderTextureFormat);
  ENGINE_FIELDS(renderCameraNameList);
}

void CustomAreaRenderPass::Configure(CommandBuffer& cmd, const TargetDescriptor& cameraTarget) {
  // The size comes from the current camera. Depth and filter are set afterwards, because
  // ScaledTarget is given only a ratio and a format.
  TargetDescriptor target =
      ScaledTarget(cameraTarget, _configuration.ratio, _configuration.renderTextureFormat);
  target.depthBits = _configuration.depthBuffer;
  target.filter = _configuration.filterMode;
  DeclareTemporary(cmd, _handle, target, _configuration.clearColor);
}

void CustomAreaRenderPass::Execute(RenderContext& context, const RenderingData&) {
  // Turns the tag names into ids before each draw. The assignment replaces the whole list, so a
  // name removed from the configuration leaves no old tag behind.
  _shaderTags.assign(_configuration.shaderTags.begin(), _configuration.shaderTags.end());
  DrawMask(context, _handle,
           {.bufferName = _configuration.renderPassName,
            .drawing = {_shaderTags, _configuration.sortingCriteria},
            .filter = {.layers = _configuration.layerMask},
            .globalName = _configuration.rtName});
}

void CustomAreaRenderPass::CleanUpFrame(CommandBuffer& cmd) { ReleaseHandle(cmd, _handle); }

ENGINE_DESCRIBE(CustomAreaRenderFeature) { ENGINE_FIELDS(customAreaConfiguration); }

void CustomAreaRenderFeature::Create() {
  // The pass refers to this very member, so the feature must stay at its address while the pass is
  // in use.
  _renderPass = std::make_unique<CustomAreaRenderPass>(customAreaConfiguration);
}

void CustomAreaRenderFeature::AddPasses(PassQueue& queue, const RenderingData& data) {
  if (!CameraIsListed(data, customAreaConfiguration.renderCameraNameList)) return;
  // Needed before queuing, since Configure declares the target through this handle and
  // CleanUpFrame releases it.
  _renderPass->_handle = _handle;
  queue.Enqueue(*_renderPass);
}
