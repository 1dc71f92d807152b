// Named pictures that share one texture, so that the sprites showing them share a draw call.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/assets/asset.h"
#include "platform/base/math.h"

namespace engine {

class Material;
class Texture;

// In units, which are `Atlas::pixelsPerUnit` pixels of the texture.
struct AtlasSprite {
  ENGINE_RECORD(AtlasSprite)

  // From the top left corner of the texture, with y running down, as in a paint program.
  Rect rect;
  // How much of the left and right, and of the top and bottom, keeps its size when it stretches.
  Vec2 border{0};
};

class Atlas : public Asset {
  ENGINE_CLASS(Atlas, Asset)

 public:
  std::shared_ptr<Texture> texture;
  float pixelsPerUnit = 1;
  std::map<std::string, AtlasSprite, std::less<>> sprites;

  // Throws when the atlas has no such picture, or no texture.
  const AtlasSprite& Get(std::string_view sprite) const;
  // Where a picture lies, in pixels from the top left corner of the texture.
  Rect PixelRect(std::string_view sprite) const;

  // What all sprites of this atlas are drawn with: the file's, or else a material of the kit's
  // shader that belongs to this atlas.
  const std::shared_ptr<Material>& material();

 private:
  std::shared_ptr<Material> material_;
};

}  // namespace engine
