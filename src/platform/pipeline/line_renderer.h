// A band through a list of points, turned to face the camera.
#pragma once

#include <memory>
#include <vector>

#include "platform/pipeline/renderer.h"

namespace engine {

class LineRenderer : public Renderer {
  ENGINE_CLASS(LineRenderer, Renderer)

 public:
  void Collect(const Camera& camera, std::vector<DrawItem>& items) override;

  // A point may stand twice in a row. Fewer than two draw nothing.
  std::vector<Vec3> points;
  // Off, the points and the width are in the object's own space.
  bool worldSpace = true;
  float width = 0.1F;
  Color color = Color::White();

 private:
  void Build(Vec3 viewDirection);

  std::shared_ptr<Mesh> mesh_ = std::make_shared<Mesh>();
  // What `mesh_` was built from.
  std::vector<Vec3> builtPoints_;
  Vec3 builtDirection_{0};
  float builtWidth_ = 0;
};

}  // namespace engine
