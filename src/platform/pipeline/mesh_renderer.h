// Draws a mesh: the filter says which, the renderer on the same object says how.
#pragma once

#include <memory>

#include "platform/pipeline/renderer.h"

namespace engine {

class MeshFilter : public SceneComponent {
  ENGINE_CLASS(MeshFilter, SceneComponent)

 public:
  // `commonMesh` after it has been replaced, once, by a copy that only this object uses. An empty
  // mesh when there was none.
  const std::shared_ptr<Mesh>& mesh();

  // In a file, "mesh".
  std::shared_ptr<Mesh> commonMesh;

 private:
  std::weak_ptr<Mesh> ownMesh_;
};

// The whole mesh is drawn once with each material.
class MeshRenderer : public Renderer {
  ENGINE_CLASS(MeshRenderer, Renderer)

 public:
  void Collect(const Camera& camera, std::vector<DrawItem>& items) override;

  // Multiplies the vertex colours, so that objects can differ and still share a material.
  Color color = Color::White();

 protected:
  // Opaque, and lit by the scene's lights.
  std::shared_ptr<Material> DefaultMaterial() const override;
};

}  // namespace engine
