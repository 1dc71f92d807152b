// What the mask passes have in common. Such a pass takes a target under a handle, draws some
// renderers into it, publishes it as a global texture, and releases it when the camera is done.
#pragma once

#include <string_view>

#include "platform/pipeline/render_context.h"

// The size of `camera` times `ratio`, truncated, without depth and with bilinear filtering.
engine::TargetDescriptor ScaledTarget(const engine::TargetDescriptor& camera, float ratio,
                                      engine::Format format);
// The same for the size divided by a whole number.
engine::TargetDescriptor DividedTarget(const engine::TargetDescriptor& camera, int divisor,
                                       engine::Format format);

struct MaskDrawing {
  std::string_view bufferName;
  engine::DrawingSettings drawing;
  engine::FilteringSettings filter;
  engine::PropertyId globalName;
};

// Draws into the pass's target, `handle`, and publishes it.
void DrawMask(engine::RenderContext& context, const engine::TargetId& handle,
              const MaskDrawing& mask);

// Unless `handle` is the camera's target, releases it and makes it the camera's target.
void ReleaseHandle(engine::CommandBuffer& cmd, engine::TargetId& handle);
