/*
 * Draws one picture of an atlas, whole when it has no border and in nine pieces when it has one.
 * The setters store values and ask for a repaint, while the lookup by name waits for Paint, which
 * keeps its outcome until the atlas or the name changes.
 */
#include "platform/ui/sprite.h"

#include "platform/base/describe.h"
#include "platform/base/log.h"
#include "platform/gfx/texture.h"
#include "platform/ui/painter.h"

namespace engine {
namespace {

// The four lines that cut a span into two borders and a middle.
using Cuts = std::array<Vec2, 4>;

Cuts Cut(const Rect& rect, Vec2 border) {
  return {rect.min(), rect.min() + border, rect.max() - border, rect.max()};
}

Rect Slice(const Cuts& cuts, int column, int row) {
  return Rect::Between({cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y});
}

}  // namespace

ENGINE_DESCRIBE(Sprite) {
  type.Property("atlas", &Sprite::atlas, &Sprite::SetAtlas);
  type.Property("sprite", &Sprite::spriteName, &Sprite::SetSpriteName);
  type.Property("fillAmount", &Sprite::fillAmount, &Sprite::SetFillAmount);
}

void Sprite::SetAtlas(std::shared_ptr<Atlas> atlas) {
  atlas_ = std::move(atlas);
  ForgetPicture();
}

void Sprite::SetSpriteName(std::string name) {
  if (name == spriteName_) return;
  spriteName_ = std::move(name);
  ForgetPicture();
}

void Sprite::ForgetPicture() {
  lookedUp_ = false;
  picture_.reset();
  Repaint();
}

void Sprite::SetFillAmount(float amount) {
  if (std::exchange(fillAmount_, Clamp01(amount)) != Clamp01(amount)) Repaint();
}

void Sprite::Paint(Painter& painter) {
  // Marked as looked up before the attempt, so a name that fails is not tried again at each
  // repaint.
  if (!std::exchange(lookedUp_, true) && atlas_ && !spriteName_.empty())
    Guarded([&] { picture_ = atlas_->Get(spriteName_); });
  if (!picture_ || !atlas_->texture) return;

  const Vec2 sheet = atlas_->texture->size() / atlas_->pixelsPerUnit;
  const Rect& source = picture_->rect;
  // The picture's y counts down from the top and v up from the bottom: at y 10 and height 20 in a
  // sheet 100 high, v starts at 1 - 30 / 100 = 0.7.
  const Rect uv{source.x / sheet.x, 1 - source.max().y / sheet.y, source.width / sheet.x,
                source.height / sheet.y};
  const Rect area = rect();
  painter.Use(atlas_->texture, material() ? material() : atlas_->material());
  if (fillAmount_ < 1) painter.ClipTo({area.x, area.y, area.width * fillAmount_, area.height});
  if (picture_->border == Vec2(0)) return painter.AddImage(area, uv, color());

  painter.SnapQuads();
  // A rule thinner than a pixel would be snapped away.
  const Vec2 extent = glm::max(area.size(), glm::sign(area.size()) / painter.pixelsPerUnit());
  // Borders stop at half the extent, or the cuts would cross: 8 on each side of a width of 10
  // become 5 and 5.
  const Cuts places = Cut(Rect::Between(area.min(), area.min() + extent),
                          glm::min(picture_->border, extent / 2.0F));
  const Cuts uvs = Cut(uv, picture_->border / sheet);
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column)
      painter.AddImage(Slice(places, column, row), Slice(uvs, column, row), color());
}

}  // namespace engine
