// The pool of temporary render textures. Command buffers take their named targets from it; a pass
// that keeps one across frames uses it directly.
#pragma once

#include <memory>

#include "platform/gfx/render_texture.h"
#include "platform/gfx/shader_values.h"

namespace engine {

class TargetPool {
 public:
  // A texture that nobody has asked for during this many frames is freed.
  static constexpr int kIdleFrames = 8;

  // The content is whatever the last user left. The texture last taken for the same `purpose` is
  // preferred. One that is dropped instead of returned is simply freed.
  static std::shared_ptr<RenderTexture> Take(const TargetDescriptor& descriptor,
                                             PropertyId purpose = {});
  // Does nothing for null.
  static void Return(std::shared_ptr<RenderTexture> texture, PropertyId purpose = {});

  // Called by the device.
  static void EndFrame();
};

}  // namespace engine
