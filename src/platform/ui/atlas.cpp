#include "platform/ui/atlas.h"

#include "platform/base/describe.h"
#include "platform/gfx/material.h"
#include "platform/gfx/texture.h"
#include "platform/ui/painter.h"

namespace engine {

ENGINE_DESCRIBE(AtlasSprite) { ENGINE_FIELDS(rect, border); }

ENGINE_DESCRIBE(Atlas) {
  ENGINE_FIELDS(texture, pixelsPerUnit, sprites);
  type.Field("material", &Atlas::material_);
}

const AtlasSprite& Atlas::Get(std::string_view sprite) const {
  const auto found = sprites.find(sprite);
  if (found == sprites.end()) throw Error("atlas \"{}\" has no sprite \"{}\"", name, sprite);
  if (!texture) throw Error("atlas \"{}\" has no texture", name);
  return found->second;
}

Rect Atlas::PixelRect(std::string_view sprite) const {
  const Rect& rect = Get(sprite).rect;
  return Rect::Between(rect.min() * pixelsPerUnit, rect.max() * pixelsPerUnit);
}

const std::shared_ptr<Material>& Atlas::material() {
  if (!material_) material_ = Painter::MakeMaterial();
  return material_;
}

}  // namespace engine
