/*
 * Builds the basic meshes out of grids of vertices. MakeShape picks the surfaces of a shape, and
 * AddSquare, AddRing and AddSphere each give AddSurface a function that maps uv to a position and
 * a normal. Surfaces are appended to the same mesh without sharing vertices, so edges between them
 * stay sharp.
 */
#include "platform/gfx/shapes.h"

#include <cmath>
#include <functional>

namespace engine {
namespace {

constexpr int kSegments = 32;

// Adds a grid of cells. Seen from the front, u runs to the right and v upwards.
void AddSurface(Mesh& mesh, int columns, int rows, const std::function<Vertex(Vec2)>& vertexAt) {
  auto& vertices = mesh.EditVertices();
  auto& indices = mesh.EditIndices();
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      // The index of the vertex about to be added, counted from the whole mesh so that later
      // surfaces do not point into earlier ones.
      const auto corner = static_cast<std::uint32_t>(vertices.size());
      const std::uint32_t above = corner + columns + 1;
      const Vec2 uv = Vec2(column, row) / Vec2(columns, rows);
      vertices.push_back(vertexAt(uv));
      vertices.back().uv = uv;
      // The last row and column only close the grid. A single cell gives the triangles 0, 2, 3 and
      // 0, 3, 1, clockwise from the front.
      if (row < rows && column < columns)
        indices.insert(indices.end(), {corner, above, above + 1, corner, above + 1, corner + 1});
    }
  }
}

void AddSquare(Mesh& mesh, Vec3 normal, Vec3 up, float distance) {
  // For the quad, normal (0, 0, -1) and up (0, 1, 0) give right (1, 0, 0). Parallel vectors would
  // give zero and collapse the square.
  const Vec3 right = glm::cross(normal, up);
  AddSurface(mesh, 1, 1, [&](Vec2 uv) {
    return Vertex{normal * distance + right * (uv.x - 0.5F) + up * (uv.y - 0.5F), normal};
  });
}

Vec3 Outwards(float turns) { return {std::cos(2 * kPi * turns), 0, std::sin(2 * kPi * turns)}; }

// Adds the surface that a line from `from` to `to`, as (radius, y), sweeps around the y axis.
void AddRing(Mesh& mesh, Vec2 from, Vec2 to) {
  // The direction from `from` to `to` decides the facing: going up at a constant radius faces
  // outwards, a growing radius at constant height faces down, and a shrinking one faces up. The
  // points must differ, or there is no direction to normalize.
  const Vec2 along = glm::normalize(to - from);
  AddSurface(mesh, kSegments, 1, [&](Vec2 uv) {
    const Vec2 point = glm::mix(from, to, uv.y);
    const Vec3 outwards = Outwards(uv.x);
    return Vertex{outwards * point.x + Vec3(0, point.y, 0),
                  outwards * along.y - Vec3(0, along.x, 0)};
  });
}

void AddSphere(Mesh& mesh) {
  // Half as many rows as columns gives equal steps of 11.25 degrees both ways. The angle runs from
  // the bottom pole at v = 0 to the top at v = 1.
  AddSurface(mesh, kSegments, kSegments / 2, [](Vec2 uv) {
    const float angle = kPi * uv.y;
    const Vec3 normal = Outwards(uv.x) * std::sin(angle) - Vec3(0, std::cos(angle), 0);
    return Vertex{normal * 0.5F, normal};
  });
}

void AddCube(Mesh& mesh) {
  for (const float sign : {-1.0F, 1.0F}) {
    AddSquare(mesh, {sign, 0, 0}, {0, 1, 0}, 0.5F);
    // These faces point along y, so their up vector has to be another axis.
    AddSquare(mesh, {0, sign, 0}, {0, 0, 1}, 0.5F);
    AddSquare(mesh, {0, 0, sign}, {0, 1, 0}, 0.5F);
  }
}

}  // namespace

std::shared_ptr<Mesh> MakeShape(MeshShape shape) {
  auto mesh = std::make_shared<Mesh>();
  switch (shape) {
    case MeshShape::Quad:
      AddSquare(*mesh, {0, 0, -1}, {0, 1, 0}, 0);
      break;
    case MeshShape::Plane:
      AddSquare(*mesh, {0, 1, 0}, {0, 0, 1}, 0);
      break;
    case MeshShape::Cube:
      AddCube(*mesh);
      break;
    case MeshShape::Sphere:
      AddSphere(*mesh);
      break;
    case MeshShape::Cylinder:
      // The caps are rings that start or end at radius 0, listed from the bottom up to keep each
      // normal pointing out.
      AddRing(*mesh, {0, -0.5F}, {0.5F, -0.5F});
      AddRing(*mesh, {0.5F, -0.5F}, {0.5F, 0.5F});
      AddRing(*mesh, {0.5F, 0.5F}, {0, 0.5F});
      break;
    case MeshShape::Cone:
      AddRing(*mesh, {0, -0.5F}, {0.5F, -0.5F});
      AddRing(*mesh, {0.5F, -0.5F}, {0, 0.5F});
      break;
  }
  return mesh;
}

}  // namespace engine
