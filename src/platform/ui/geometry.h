// The flat geometry of the widget kit. Widgets ignore z, so a scale of 0 on that axis is harmless.
#pragma once

#include <optional>

#include "platform/base/math.h"

namespace engine {

// Maps (x, y) to x * xAxis + y * yAxis + origin.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0};

  // What `matrix` does in the plane z = 0.
  static Affine From(const Mat4& matrix);
  Mat4 ToMatrix() const;

  Vec2 Point(Vec2 point) const { return Vector(point) + origin; }
  Vec2 Vector(Vec2 vector) const { return vector.x * xAxis + vector.y * yAxis; }
  // The upright rectangle around the image of `rect`.
  Rect Bounds(const Rect& rect) const;
  // Nothing when the plane is flattened to a line.
  std::optional<Affine> Inverse() const;
  bool isUpright() const { return xAxis.y == 0 && yAxis.x == 0; }

  // First `inner`, then this.
  Affine operator*(const Affine& inner) const {
    return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
  }
  bool operator==(const Affine&) const = default;
};

// Touching counts.
inline bool Overlap(const Rect& a, const Rect& b) {
  return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height &&
         b.y <= a.y + a.height;
}

inline bool Encloses(const Rect& outer, const Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.max().x <= outer.max().x &&
         inner.max().y <= outer.max().y;
}

// Has no area when the two are apart.
Rect Intersection(const Rect& a, const Rect& b);
// Grows `bounds` to take in `rect`.
void Include(std::optional<Rect>& bounds, const Rect& rect);

}  // namespace engine
