/*
 * Draws a texture, or the part of it that uvRect picks, stretched over the widget's rectangle and
 * tinted with its color.
 */
#include "platform/ui/texture_widget.h"

#include "platform/base/describe.h"
#include "platform/gfx/texture.h"
#include "platform/ui/painter.h"

namespace engine {

ENGINE_DESCRIBE(TextureWidget) {
  type.Property("texture", &TextureWidget::texture, &TextureWidget::SetTexture);
  type.Property("uvRect", &TextureWidget::uvRect, &TextureWidget::SetUvRect);
}

void TextureWidget::SetTexture(std::shared_ptr<Texture> texture) {
  // Compares pointers, so new contents in the same texture ask for no repaint here.
  if (texture == texture_) return;
  texture_ = std::move(texture);
  Repaint();
}

void TextureWidget::SetUvRect(Rect uvRect) {
  if (std::exchange(uvRect_, uvRect) != uvRect) Repaint();
}

void TextureWidget::Paint(Painter& painter) {
  if (!texture_) return;
  painter.Use(texture_, material());
  painter.AddImage(rect(), uvRect_, color());
}

}  // namespace engine
