/*
 * Copies a run of meshes into one, with transforms and tints worked into the vertices, and keeps
 * the result for later frames. Merge hands out batches in the order of its calls and EndFrame
 * starts again at the first, so runs must come in a steady order to find their batch unchanged.
 */
#include "platform/pipeline/batcher.h"

#include <algorithm>

namespace engine {
namespace {

// The number of batches changes whenever sprites overtake each other, so spare ones are kept for a
// while before their GL buffers go.
constexpr int kFramesToKeepSpares = 300;

}  // namespace

DrawItem Batcher::Merge(std::span<const DrawItem* const> run) {
  if (used_ == batches_.size()) batches_.emplace_back();
  Batch& batch = batches_[used_++];
  if (!batch.Shows(run)) batch.Build(run);
  const DrawItem& first = *run.front();
  // Transform and tint are left out, being in the vertices already. Material, texture and values
  // come from the first item and apply to the whole run.
  return {.mesh = batch.mesh,
          .material = first.material,
          .options = {.texture = first.options.texture, .values = first.options.values}};
}

void Batcher::EndFrame() {
  framesWithSpares_ = used_ < batches_.size() ? framesWithSpares_ + 1 : 0;
  // With five batches of which three are used, the other two go in the 301st such frame in a row.
  if (framesWithSpares_ > kFramesToKeepSpares) batches_.resize(used_);
  used_ = 0;
}

bool Batcher::Batch::Shows(std::span<const DrawItem* const> run) const {
  return std::equal(pieces.begin(), pieces.end(), run.begin(), run.end(),
                    [](const Piece& piece, const DrawItem* item) {
                      return piece.mesh == item->mesh && piece.tint == item->options.tint &&
                             piece.objectToWorld == item->objectToWorld;
                    });
}

void Batcher::Batch::Build(std::span<const DrawItem* const> run) {
  pieces.clear();
  mesh->Clear();
  std::vector<Vertex>& vertices = mesh->EditVertices();
  std::vector<std::uint32_t>& indices = mesh->EditIndices();
  for (const DrawItem* item : run) {
    pieces.push_back({item->mesh, item->objectToWorld, item->options.tint});
    const auto first = static_cast<std::uint32_t>(vertices.size());
    // Behind a mesh of four vertices, index 2 becomes 6.
    for (const std::uint32_t index : item->mesh->indices()) indices.push_back(first + index);
    for (Vertex vertex : item->mesh->vertices()) {
      vertex.position = item->objectToWorld * Vec4(vertex.position, 1);
      // The zero keeps the translation out of the normal.
      vertex.normal = item->objectToWorld * Vec4(vertex.normal, 0);
      vertex.color = vertex.color * item->options.tint;
      vertices.push_back(vertex);
    }
  }
}

}  // namespace engine
