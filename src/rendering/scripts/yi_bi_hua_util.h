// The brush of the game's one-stroke drawing: stamps discs of ink into a texture.
#pragma once

#include <memory>

#include "platform/gfx/texture.h"

class YiBiHuaUtil {
 public:
  static const std::shared_ptr<YiBiHuaUtil>& Instance();

  // Turns counter-clockwise about the middle of the texture.
  engine::Vec2 RotateUV(engine::Vec2 uv, float sin, float cos) const;

  // The red of the turned mask at the offset (x, y) from the middle of a disc. Where turning leads
  // outside the mask, its wrap mode applies.
  float GetDrawTexMask(int x, int y, float radians, int inkRadius,
                       const engine::Texture2D& noiseTex) const;

  // Adds `alpha` of coverage around the pixel (x, y), shaped by `keyInkTex` at a key point and by
  // `noiseTex` elsewhere. Either mask may be null.
  void DrawInk(engine::Texture2D& paintTex, const engine::Texture2D* keyInkTex,
               const engine::Texture2D* noiseTex, int x, int y, int curRadius, float alpha,
               float radians, bool isKeyPoint) const;

 private:
  float SampleMask(int x, int y, float sin, float cos, int inkRadius,
                   const engine::Texture2D& mask) const;

  static inline std::shared_ptr<YiBiHuaUtil> _instance;
};
