/*
 * Passes recorded commands on to the device, and records the visible renderers that match the
 * given tags and filter into a buffer of their own.
 */
#include "platform/pipeline/render_context.h"

#include "platform/gfx/device.h"
#include "platform/pipeline/visible_items.h"
#include "platform/scene/scene_object.h"

namespace engine {

const std::string& RenderingData::cameraName() const { return camera.object().name(); }

void RenderContext::Submit(const CommandBuffer& cmd) { Device::Execute(cmd); }

void RenderContext::DrawRenderers(const DrawingSettings& drawing, const FilteringSettings& filter) {
  // The tags Unlit and Lit give "Renderers Unlit Lit".
  std::string name = "Renderers";
  for (const PropertyId tag : drawing.tags) name.append(" ").append(tag.name());
  const auto cmd = CommandBuffer::Take(name);
  visible_.Record(*cmd, drawing, filter);
  if (!cmd->commands().empty()) Submit(*cmd);
}

}  // namespace engine
