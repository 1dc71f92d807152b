/*
 * Shows part of a texture as a quad that the pipeline can merge with its neighbours. The sprite
 * owns the quad and shares it among its renderers, which add their own transform and tint to the
 * draw item. Picture files can be loaded directly as sprites through the importers below.
 */
#include "platform/pipeline/sprite_renderer.h"

#include "platform/base/describe.h"
#include "platform/pipeline/quads.h"
#include "platform/scene/scene_object.h"

namespace engine {
namespace {

std::shared_ptr<Asset> ImportWholePicture(const AssetFile& file) {
  return std::make_shared<SpriteImage>(file.context.Require<Texture2D>(file.path));
}

const AssetImporter kPictureImporters[] = {
    {".png", SpriteImage::StaticType(), ImportWholePicture},
    {".jpg", SpriteImage::StaticType(), ImportWholePicture},
    {".svg", SpriteImage::StaticType(), ImportWholePicture},
};

}  // namespace

ENGINE_DESCRIBE(SpriteImage) { ENGINE_FIELDS(texture, area, pivot, pixelsPerUnit); }

SpriteImage::SpriteImage(std::shared_ptr<Texture> picture) : texture(std::move(picture)) {}

Rect SpriteImage::pixelArea() const {
  return area == Rect() && texture ? Rect::Between(Vec2(0), texture->size()) : area;
}

Rect SpriteImage::bounds() const {
  // At 100 pixels a unit, 200 by 100 pixels measure 2 by 1 units; a centred pivot puts the box
  // from (-1, -0.5) to (1, 0.5).
  const Vec2 size = pixelArea().size() / pixelsPerUnit;
  return Rect::Between(-pivot * size, (1.0F - pivot) * size);
}

const std::shared_ptr<Mesh>& SpriteImage::Quad() {
  if (!texture) return quad_ = nullptr;
  const Rect box = bounds();
  const Rect pixels = pixelArea();
  // In a texture 256 pixels wide, an area from x = 64 to 128 gets u from 0.25 to 0.5.
  const Rect uv = Rect::Between(pixels.min() / texture->size(), pixels.max() / texture->size());
  // Comparing the results means that the public fields can be changed freely, without a setter to
  // mark the quad as stale. The texture itself needs no check, as it travels in the draw options.
  if (quad_ && box == quadBounds_ && uv == quadUv_) return quad_;

  // A new mesh, because batches rely on a batched mesh never changing.
  quad_ = std::make_shared<Mesh>();
  const Vec2 low = box.min();
  const Vec2 high = box.max();
  // The corners run clockwise from the bottom left.
  AppendQuad(*quad_, {{{low, 0}, {low.x, high.y, 0}, {high, 0}, {high.x, low.y, 0}}}, uv,
             Color::White());
  quadBounds_ = box;
  quadUv_ = uv;
  return quad_;
}

ENGINE_DESCRIBE(SpriteRenderer) { ENGINE_FIELDS(sprite, color); }

void SpriteRenderer::Collect(const Camera&, std::vector<DrawItem>& items) {
  if (!sprite) return;
  items.push_back({.mesh = sprite->Quad(),
                   .material = commonMaterial(),
                   .objectToWorld = transform().localToWorld(),
                   .options = {.texture = sprite->texture, .tint = color},
                   .batched = true});
}

}  // namespace engine
