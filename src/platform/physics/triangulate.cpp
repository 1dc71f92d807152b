/*
 * Cuts ears off an outline until fewer than three points remain. The outline is first made
 * counter-clockwise, so that a positive area marks a convex corner from then on.
 */
#include "platform/physics/triangulate.h"

#include <algorithm>

namespace engine {
namespace {

bool IsClockwise(const std::vector<Vec2>& outline) {
  // Sums a fan of triangles from the first point; in a concave outline the parts that lie outside
  // cancel out.
  float area = 0;
  for (size_t i = 2; i < outline.size(); ++i)
    area += SignedArea({outline[0], outline[i - 1], outline[i]});
  return area < 0;
}

// An ear is a convex corner that can be cut off without taking another point with it.
bool IsEar(const Triangle& corner, const std::vector<Vec2>& outline) {
  const auto covers = [&corner](Vec2 point) {
    const auto& [a, b, c] = corner;
    // Points equal to a corner do not count, or a repeated point would block its own ear.
    return point != a && point != b && point != c && SignedArea({a, b, point}) >= 0 &&
           SignedArea({b, c, point}) >= 0 && SignedArea({c, a, point}) >= 0;
  };
  return SignedArea(corner) > 0 && std::none_of(outline.begin(), outline.end(), covers);
}

}  // namespace

float SignedArea(const Triangle& triangle) {
  const Vec2 u = triangle[1] - triangle[0];
  const Vec2 v = triangle[2] - triangle[0];
  return (u.x * v.y - u.y * v.x) / 2;
}

std::vector<Triangle> Triangulate(std::vector<Vec2> outline) {
  if (IsClockwise(outline)) std::reverse(outline.begin(), outline.end());
  std::vector<Triangle> triangles;
  size_t at = 0;
  // Gives up after a full round without a cut, which would otherwise repeat forever.
  for (size_t misses = 0; outline.size() >= 3 && misses < outline.size(); ++at) {
    const size_t count = outline.size();
    at %= count;
    const Triangle corner{outline[(at + count - 1) % count], outline[at],
                          outline[(at + 1) % count]};
    // A repeated point or one on a straight line goes without leaving a triangle.
    const bool flat = SignedArea(corner) == 0;
    if (!flat && !IsEar(corner, outline)) {
      ++misses;
      continue;
    }
    if (!flat) triangles.push_back(corner);
    outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(at));
    misses = 0;
  }
  return triangles;
}

}  // namespace engine
