/*
 * Converts, bounds and inverts flat transforms, and joins and cuts rectangles.
 */
#include "platform/ui/geometry.h"

#include <cmath>

namespace engine {

// Column 2, the z axis, is dropped.
Affine Affine::From(const Mat4& matrix) {
  return {Vec2(matrix[0]), Vec2(matrix[1]), Vec2(matrix[3])};
}

Mat4 Affine::ToMatrix() const {
  return {Vec4(xAxis, 0, 0), Vec4(yAxis, 0, 0), Vec4(0, 0, 1, 0), Vec4(origin, 0, 1)};
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 centre = Point(rect.center());
  // Absolute values make this half the size of the image whichever way the axes point: 4 by 2
  // turned a quarter gives (1, 2).
  const Vec2 reach = (glm::abs(xAxis * rect.width) + glm::abs(yAxis * rect.height)) / 2.0F;
  return Rect::Between(centre - reach, centre + reach);
}

std::optional<Affine> Affine::Inverse() const {
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  // Also refuses subnormal, infinite and NaN determinants.
  if (!std::isnormal(determinant)) return std::nullopt;
  Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
  inverse.origin = -inverse.Vector(origin);
  return inverse;
}

Rect Intersection(const Rect& a, const Rect& b) {
  const Vec2 min = glm::max(a.min(), b.min());
  // Raising the far corner to min keeps the size from going negative.
  return Rect::Between(min, glm::max(min, glm::min(a.max(), b.max())));
}

void Include(std::optional<Rect>& bounds, const Rect& rect) {
  bounds = bounds ? Rect::Between(glm::min(bounds->min(), rect.min()),
                                  glm::max(bounds->max(), rect.max()))
                  : rect;
}

}  // namespace engine
