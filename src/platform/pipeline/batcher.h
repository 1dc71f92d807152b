// Merges runs of small meshes into one draw each. A frame's n-th run is compared with the last
// frame's n-th run, so a screen that has not changed builds and uploads nothing.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/pipeline/renderer.h"

namespace engine {

class Batcher {
 public:
  // One item that looks like all of `run`, which is not empty. Valid until EndFrame.
  DrawItem Merge(std::span<const DrawItem* const> run);
  void EndFrame();

 private:
  // Everything that decides one item's vertices.
  struct Piece {
    std::shared_ptr<Mesh> mesh;
    Mat4 objectToWorld;
    Color tint;
  };

  struct Batch {
    bool Shows(std::span<const DrawItem* const> run) const;
    void Build(std::span<const DrawItem* const> run);

    std::vector<Piece> pieces;
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
  };

  std::vector<Batch> batches_;
  std::size_t used_ = 0;
  int framesWithSpares_ = 0;
};

}  // namespace engine
