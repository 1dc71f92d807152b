/*
 * Holds vertices and indices in main memory and copies them to GL buffers when the mesh is next
 * bound. `EditVertices` and `EditIndices` raise stale flags, and `Bind` creates the GL objects on
 * first use and lets `Upload` send the stale lists and lower their flags. The bounds are likewise
 * worked out again only after a vertex edit. A flag rises when the reference is taken, not when it
 * is written through, so a write through an old reference after a draw goes unnoticed.
 */
#include "platform/gfx/mesh.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "platform/base/describe.h"
#include "platform/base/error.h"
#include "platform/gfx/gl.h"
#include "platform/gfx/shapes.h"

namespace engine {
namespace {

// The locations are those of the shaders' prelude.
void DescribeVertexLayout() {
  // The place in this list is the attribute's location: position is 0 and extra is 4, so
  // reordering it changes what each shader input reads.
  const std::pair<GLint, std::size_t> attributes[] = {{3, offsetof(Vertex, position)},
                                                      {3, offsetof(Vertex, normal)},
                                                      {2, offsetof(Vertex, uv)},
                                                      {4, offsetof(Vertex, color)},
                                                      {4, offsetof(Vertex, extra)}};
  GLuint location = 0;
  for (const auto& [floats, offset] : attributes) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          BufferOffset(offset));
  }
}

void CheckIndices(std::span<const std::uint32_t> indices, std::size_t vertexCount) {
  const auto highest = std::max_element(indices.begin(), indices.end());
  // An empty list has no highest index and passes. With 4 vertices the index 3 passes and 4
  // throws.
  if (highest != indices.end() && *highest >= vertexCount)
    throw Error("a mesh of {} vertices has the index {}", vertexCount, *highest);
}

// One member of all vertices as a list. The longest list gives the number of vertices.
template <class T>
void DescribeColumn(TypeBuilder<Mesh>& type, const char* name, T Vertex::*member) {
  type.Property(
      name,
      [member](const Mesh& mesh) {
        std::vector<T> column;
        for (const Vertex& vertex : mesh.vertices()) column.push_back(vertex.*member);
        return column;
      },
      [member](Mesh& mesh, const std::vector<T>& column) {
        std::vector<Vertex>& vertices = mesh.EditVertices();
        // Columns arrive one at a time, so the list grows but never shrinks here. After 4
        // positions, 2 uvs fill the first two vertices and leave the others as they were; 6 uvs
        // would add two vertices with default positions.
        vertices.resize(std::max(vertices.size(), column.size()));
        for (std::size_t i = 0; i < column.size(); ++i) vertices[i].*member = column[i];
      });
}

}  // namespace

ENGINE_DESCRIBE(Mesh) {
  type.Property(
      "shape", [](const Mesh&) { return std::optional<MeshShape>(); },
      [](Mesh& mesh, std::optional<MeshShape> shape) {
        if (!shape) return;
        const std::shared_ptr<Mesh> made = MakeShape(*shape);
        mesh.EditVertices() = std::move(made->vertices_);
        mesh.EditIndices() = std::move(made->indices_);
      });
  DescribeColumn(type, "positions", &Vertex::position);
  DescribeColumn(type, "normals", &Vertex::normal);
  DescribeColumn(type, "uvs", &Vertex::uv);
  DescribeColumn(type, "colors", &Vertex::color);
  type.Property(
      "indices", [](const Mesh& mesh) { return mesh.indices_; },
      [](Mesh& mesh, std::vector<std::uint32_t> indices) {
        mesh.EditIndices() = std::move(indices);
      });
}

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : vertices_(std::move(vertices)), indices_(std::move(indices)) {}

std::vector<Vertex>& Mesh::EditVertices() {
  verticesStale_ = boundsStale_ = true;
  return vertices_;
}

std::vector<std::uint32_t>& Mesh::EditIndices() {
  indicesStale_ = true;
  return indices_;
}

void Mesh::Clear() {
  EditVertices().clear();
  EditIndices().clear();
}

const Bounds& Mesh::bounds() const {
  if (!std::exchange(boundsStale_, false)) return bounds_;
  // Starting from a vertex instead of zero keeps the origin out of a box that does not reach it:
  // vertices from x = 2 to x = 5 give a minimum of 2. An empty mesh gives a box of no size at the
  // origin.
  const Vec3 first = vertices_.empty() ? Vec3(0) : vertices_.front().position;
  bounds_ = {first, first};
  for (const Vertex& vertex : vertices_)
    bounds_ = {glm::min(bounds_.min, vertex.position), glm::max(bounds_.max, vertex.position)};
  return bounds_;
}

void Mesh::Bind() {
  const bool created = vertexArray_.Ensure();
  glBindVertexArray(vertexArray_.id());
  // The vertex array remembers the index buffer and the layout, so this is done once. The buffers
  // are bound first because each attribute records the array buffer bound at that moment.
  if (created) {
    vertexBuffer_.Ensure();
    indexBuffer_.Ensure();
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.id());
    DescribeVertexLayout();
  }
  if (verticesStale_ || indicesStale_) Upload();
}

void Mesh::Upload() {
  // Checked when either list changes, since removing vertices can strand old indices. It comes
  // before the flags are lowered, so a bad index throws again at the next bind.
  CheckIndices(indices_, vertices_.size());
  if (std::exchange(verticesStale_, false)) {
    // This binding is not part of the vertex array and may by now be another mesh's buffer. The
    // index buffer's binding is part of it, so the upload below needs no bind.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices().size_bytes()),
                 vertices_.data(), GL_DYNAMIC_DRAW);
  }
  if (std::exchange(indicesStale_, false)) {
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices().size_bytes()),
                 indices_.data(), GL_DYNAMIC_DRAW);
  }
  ++deviceCounters.meshUploads;
}

}  // namespace engine
