// A widget that shows a whole texture: a background, a video, a render target.
#pragma once

#include "platform/ui/widget.h"

namespace engine {

class Texture;

// Without a texture it draws nothing, but still takes input.
class TextureWidget : public Widget {
  ENGINE_CLASS(TextureWidget, Widget)

 public:
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void SetTexture(std::shared_ptr<Texture> texture);

  // The part of the texture that shows. One that reaches beyond 0..1 tiles a repeating texture.
  Rect uvRect() const { return uvRect_; }
  void SetUvRect(Rect uvRect);

 protected:
  void Paint(Painter& painter) override;

 private:
  std::shared_ptr<Texture> texture_;
  Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
