// Geometry. Space is left-handed (x right, y up, z into the screen), and a triangle faces the side
// from which its corners run clockwise.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/base/math.h"
#include "platform/gfx/gl_object.h"

namespace engine {

struct Vertex {
  Vec3 position{0};
  Vec3 normal{0, 0, -1};
  Vec2 uv{0};
  Color color{1, 1, 1, 1};
  // Whatever a shader and the builder of its meshes agree on.
  Vec4 extra{0};
};

enum class Topology { Triangles, Lines };

// A run of a mesh's indices.
struct IndexRange {
  int first = 0;
  // -1 reaches to the end.
  int count = -1;
};

struct Bounds {
  Vec3 min{0};
  Vec3 max{0};

  Vec3 center() const { return (min + max) * 0.5F; }
  Vec3 size() const { return max - min; }
};

// Refilling a mesh every frame is cheap: it keeps its memory and its GL objects.
class Mesh : public Asset {
  ENGINE_CLASS(Mesh, Asset)

 public:
  Mesh() = default;
  Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

  std::span<const Vertex> vertices() const { return vertices_; }
  std::span<const std::uint32_t> indices() const { return indices_; }

  // Each call marks its list as changed, so do not keep the reference across draws. An index
  // without a vertex is an error when the mesh is drawn.
  std::vector<Vertex>& EditVertices();
  std::vector<std::uint32_t>& EditIndices();
  void Clear();

  const Bounds& bounds() const;

  // Binds the vertex array, uploading what has changed. For the device.
  void Bind();

  Topology topology = Topology::Triangles;

 private:
  void Upload();

  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
  bool verticesStale_ = true;
  bool indicesStale_ = true;
  mutable bool boundsStale_ = true;
  mutable Bounds bounds_;
  GlObject vertexArray_{GlObject::Kind::VertexArray};
  GlObject vertexBuffer_{GlObject::Kind::Buffer};
  GlObject indexBuffer_{GlObject::Kind::Buffer};
};

}  // namespace engine
