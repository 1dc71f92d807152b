// Cuts an outline into triangles, since the contact solver knows only small convex shapes.
#pragma once

#include <array>
#include <vector>

#include "platform/base/math.h"

namespace engine {

using Triangle = std::array<Vec2, 3>;

// Positive when the corners run counter-clockwise.
float SignedArea(const Triangle& triangle);

// The counter-clockwise triangles that fill a closed outline. It may be concave, run either way
// round and repeat points. One that crosses itself is filled only as far as that is unambiguous.
std::vector<Triangle> Triangulate(std::vector<Vec2> outline);

}  // namespace engine
