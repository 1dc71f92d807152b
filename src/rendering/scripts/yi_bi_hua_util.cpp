/*
 * Stamps a disc of ink by walking the part of its bounding square that lies on the texture,
 * skipping the corners and adding coverage to each pixel left. A mask, looked up through a rotated
 * coordinate, can weaken the ink from pixel to pixel. The texture itself holds the sum so far, so
 * later stamps build on earlier ones.
 */
#include "rendering/scripts/yi_bi_hua_util.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

using namespace engine;

namespace {

constexpr float kInkGrey = 0.8F;

// The pixels from centre - radius to centre + radius - 1 that lie inside the texture.
struct Reach {
  // Works in 64 bits, so a centre near the limits of int cannot overflow. On a side of 100, centre
  // 5 and radius 18 give 0 to 23, while centre -50 gives 0 to 0, an empty range.
  Reach(std::int64_t centre, std::int64_t radius, int side)
      : first(static_cast<int>(std::clamp<std::int64_t>(centre - radius, 0, side))),
        end(static_cast<int>(std::clamp<std::int64_t>(centre + radius, 0, side))) {}

  int first;
  int end;
};

std::int64_t Square(std::int64_t value) { return value * value; }

}  // namespace

const std::shared_ptr<YiBiHuaUtil>& YiBiHuaUtil::Instance() {
  if (!_instance) _instance = std::make_shared<YiBiHuaUtil>();
  return _instance;
}

Vec2 YiBiHuaUtil::RotateUV(Vec2 uv, float sin, float cos) const {
  const Vec2 offset = uv - 0.5F;
  return Vec2(cos * offset.x - sin * offset.y, sin * offset.x + cos * offset.y) + 0.5F;
}

float YiBiHuaUtil::GetDrawTexMask(int x, int y, float radians, int inkRadius,
                                  const Texture2D& noiseTex) const {
  return SampleMask(x, y, std::sin(radians), std::cos(radians), inkRadius, noiseTex);
}

float YiBiHuaUtil::SampleMask(int x, int y, float sin, float cos, int inkRadius,
                              const Texture2D& mask) const {
  const auto radius = static_cast<float>(inkRadius);
  // Maps an offset from -radius to radius onto 0 to 1 before turning it. At radius 18, offset 0
  // becomes 0.5, which is pixel 32 of a mask 64 wide. The radius must not be 0; DrawInk has no
  // pixels to visit then and does not get here.
  const Vec2 pixel = RotateUV((Vec2(x, y) + radius) / (2 * radius), sin, cos) * mask.size();
  return mask.GetPixel(TruncateToInt(pixel.x), TruncateToInt(pixel.y)).r;
}

void YiBiHuaUtil::DrawInk(Texture2D& paintTex, const Texture2D* keyInkTex,
                          const Texture2D* noiseTex, int x, int y, int curRadius, float alpha,
                          float radians, bool isKeyPoint) const {
  // A key point without its own mask falls back to the other one; with neither, the disc is filled
  // evenly.
  const Texture2D* mask = isKeyPoint && keyInkTex ? keyInkTex : noiseTex;
  const float sin = std::sin(radians);
  const float cos = std::cos(radians);
  const Reach columns(x, curRadius, paintTex.width());
  const Reach rows(y, curRadius, paintTex.height());
  for (int px = columns.first; px < columns.end; ++px) {
    for (int py = rows.first; py < rows.end; ++py) {
      const int i = px - x;
      const int j = py - y;
      if (Square(i) + Square(j) > Square(curRadius)) continue;
      const float added = mask ? alpha * SampleMask(i, j, sin, cos, curRadius, *mask) : alpha;
      // Alpha holds the coverage so far. Over 0.5, an added 0.12 gives 0.62, and the cap stops at
      // full ink.
      const float coverage = std::min(paintTex.GetPixel(px, py).a + added, 1.0F);
      // The colour is already multiplied by the coverage: 0.62 gives a grey of 0.496.
      const float grey = kInkGrey * coverage;
      paintTex.SetPixel(px, py, {grey, grey, grey, coverage});
    }
  }
  // Called once for the whole stamp, after the last pixel is set.
  paintTex.Apply();
}
