/*
 * Passes a sprite's place in its atlas to the atlas's material, as shares of the texture's size.
 * The shares are measured on creation and on enabling, then written on each update.
 */
#include "map_editor/scale_texcoord.h"

#include "platform/base/describe.h"
#include "platform/base/log.h"
#include "platform/gfx/material.h"
#include "platform/gfx/texture.h"
#include "platform/ui/sprite.h"

namespace Map {

ENGINE_DESCRIBE(ScaleTexcoord) {}

void ScaleTexcoord::OnCreate() {
  const engine::Rect rect = pixelRect();
  engine::Log("{} {} {} {}", rect.x, rect.y, rect.width, rect.height);
  Measure();
}

engine::Rect ScaleTexcoord::pixelRect() const {
  const Sprite& sprite = object().RequireComponent<Sprite>();
  if (!sprite.atlas()) throw engine::Error("{}: the sprite has no atlas", object().path());
  return sprite.atlas()->PixelRect(sprite.spriteName());
}

void ScaleTexcoord::Measure() {
  const engine::Rect rect = pixelRect();
  s = object().GetComponent<Sprite>();
  const Vec2 whole = s->atlas()->texture->size();
  // A sprite 64 pixels wide at x = 128 in a texture 512 wide gives wr = 0.125 and offX = 0.25.
  wr = rect.width / whole.x;
  hr = rect.height / whole.y;
  offX = rect.x / whole.x;
  offY = rect.y / whole.y;
  engine::Log("{} {} {} {}", wr, hr, offX, offY);
}

void ScaleTexcoord::OnUpdate() {
  if (!s || !s->atlas()) return;
  // With several of these components on one atlas, the last to update decides the values.
  engine::Material& material = *s->atlas()->material();
  material.Set("_WidthRate", wr);
  material.Set("_HeightRate", hr);
  material.Set("_XOffset", offX);
  material.Set("_YOffset", offY);
}

}  // namespace Map
