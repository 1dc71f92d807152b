// Building meshes from rectangles.
#pragma once

#include <array>

#include "platform/gfx/mesh.h"

namespace engine {

// `corners` run bottom left, top left, top right, bottom right, and show those corners of `uv`.
inline void AppendQuad(Mesh& mesh, const std::array<Vec3, 4>& corners, const Rect& uv,
                       const Color& color) {
  constexpr std::array<Vec2, 4> kUnitSquare{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
  std::vector<Vertex>& vertices = mesh.EditVertices();
  const auto first = static_cast<std::uint32_t>(vertices.size());
  for (std::size_t i = 0; i < corners.size(); ++i) {
    vertices.push_back(
        {.position = corners[i], .uv = uv.min() + kUnitSquare[i] * uv.size(), .color = color});
  }
  for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3})
    mesh.EditIndices().push_back(first + corner);
}

}  // namespace engine
