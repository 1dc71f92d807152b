/*
 * Records the takes, copies and draws that full-screen passes share, each function building on the
 * one before it.
 */
#include "rendering/common/full_screen.h"

#include <algorithm>

using namespace engine;

void TakeFrameTarget(CommandBuffer& cmd, const RenderingData& data, const FrameTarget& target) {
  // Guards the divisions below, which round down: a width of 1366 at divisor 4 gives 341.
  const int divisor = std::max(target.divisor, 1);
  cmd.TakeTemporary(target.name, {.width = data.camera.pixelWidth() / divisor,
                                  .height = data.camera.pixelHeight() / divisor,
                                  .format = target.format,
                                  .depthBits = target.depthBits,
                                  .filter = target.filter});
}

void CopyFrame(CommandBuffer& cmd, const RenderingData& data, const FrameTarget& copy,
               const TargetId& source) {
  TakeFrameTarget(cmd, data, copy);
  cmd.Blit(source, copy.name);
}

void BlitThrough(CommandBuffer& cmd, const RenderingData& data, const Material& material,
                 const FrameTarget& copy, const TargetId& source) {
  // The material reads the copy, since `source` is what it draws over. The release has to follow
  // that draw.
  CopyFrame(cmd, data, copy, source);
  cmd.Blit(copy.name, source, material);
  cmd.ReleaseTemporary(copy.name);
}
