/*
 * Grades the camera's picture by blitting the camera target onto itself through a material that
 * carries the table and its strength; callers check IsActive first.
 */
#include "platform/pipeline/color_lookup.h"

#include "platform/base/describe.h"
#include "platform/gfx/command_buffer.h"

namespace engine {

ENGINE_DESCRIBE(ColorLookup) { ENGINE_FIELDS(texture, contribution); }

void ColorLookup::Apply(CommandBuffer& cmd) const {
  const auto material = Material::FromShader("Pipeline/ColorLookup");
  material->Set("_Table", *texture);
  material->Set("_Contribution", *contribution);
  cmd.Blit(TargetId::Camera(), TargetId::Camera(), *material);
}

}  // namespace engine
