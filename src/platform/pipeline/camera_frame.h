// One camera's share of a frame: its volumes, features, passes and geometry.
#pragma once

#include <memory>

#include "platform/pipeline/renderer_feature.h"

namespace engine {

class Batcher;

struct CameraJob {
  Camera& camera;
  std::shared_ptr<RenderTexture> target;
  // May be null.
  std::shared_ptr<RendererData> rendererData;
  bool firstOfStack;
  bool lastOfStack;
};

void DrawCamera(const CameraJob& job, Batcher& batcher);

// Sets the matrices, target size and time that every shader can read.
void PublishView(const Mat4& view, const Mat4& projection, Vec2 targetSize);

}  // namespace engine
