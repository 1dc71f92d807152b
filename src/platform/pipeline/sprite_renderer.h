// Flat pictures in the world. Neighbouring sprites of one texture and material are drawn together.
#pragma once

#include <memory>

#include "platform/pipeline/renderer.h"

namespace engine {

// A part of a texture with a size in the world. A picture file serves as one too: whole, centred,
// and at 100 pixels a unit.
class SpriteImage : public Asset {
  ENGINE_CLASS(SpriteImage, Asset)

 public:
  explicit SpriteImage(std::shared_ptr<Texture> picture = nullptr);

  // In pixels from the texture's bottom left corner.
  Rect pixelArea() const;
  // In the object's own space.
  Rect bounds() const;
  // The rectangle that shows it; null without a texture.
  const std::shared_ptr<Mesh>& Quad();

  std::shared_ptr<Texture> texture;
  // Left empty, the whole texture.
  Rect area;
  // The point that lies on the object's origin, from (0, 0) at the bottom left to (1, 1).
  Vec2 pivot{0.5F};
  float pixelsPerUnit = 100;

 private:
  std::shared_ptr<Mesh> quad_;
  Rect quadBounds_;
  Rect quadUv_;
};

class SpriteRenderer : public Renderer {
  ENGINE_CLASS(SpriteRenderer, Renderer)

 public:
  void Collect(const Camera& camera, std::vector<DrawItem>& items) override;

  std::shared_ptr<SpriteImage> sprite;
  Color color = Color::White();
};

}  // namespace engine
