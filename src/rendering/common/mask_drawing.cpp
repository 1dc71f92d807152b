/*
 * Gives the mask passes their target sizes, their draw-and-publish step and a release that can be
 * repeated without harm.
 */
#include "rendering/common/mask_drawing.h"

using namespace engine;

TargetDescriptor ScaledTarget(const TargetDescriptor& camera, float ratio, Format format) {
  // The fraction is dropped, so a ratio of 0.5 turns a width of 1921 into 960.
  return {TruncateToInt(ratio * static_cast<float>(camera.width)),
          TruncateToInt(ratio * static_cast<float>(camera.height)), format, 0, Filter::Bilinear};
}

TargetDescriptor DividedTarget(const TargetDescriptor& camera, int divisor, Format format) {
  return {camera.width / divisor, camera.height / divisor, format, 0, Filter::Bilinear};
}

void DrawMask(RenderContext& context, const TargetId& handle, const MaskDrawing& mask) {
  const auto cmd = CommandBuffer::Take(mask.bufferName);
  context.DrawRenderers(mask.drawing, mask.filter);
  cmd->Publish(mask.globalName, handle);
  context.Submit(*cmd);
}

void ReleaseHandle(CommandBuffer& cmd, TargetId& handle) {
  if (handle.isCamera()) return;
  cmd.ReleaseTemporary(handle.temporary());
  // Because the handle is now the camera's, a second call returns early instead of releasing
  // twice.
  handle = TargetId::Camera();
}
