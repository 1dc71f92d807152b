// A radar chart: a fan of triangles on the mesh of the scene's object "radar", whose rim points
// are scaled by one value for each axis.
#pragma once

#include <memory>
#include <vector>

#include "platform/pipeline/mesh_renderer.h"

class Radar : public engine::SceneComponent {
  ENGINE_CLASS(Radar, engine::SceneComponent)

 public:
  // Throws when the scene has no "radar" with a mesh filter.
  void CreateMesh();
  // Lays the rim out on a circle and sets every value to 1. Throws for fewer than 2 vertices.
  void SetVertices();
  // Brings the mesh up to date with the values; happens in every frame.
  void Apply();
  float GetRadians(float angle) const { return pi / 180 * angle; }

  int VERTICES_COUNT = 0;
  // The centre, then the rim. Each z is that point's value.
  std::vector<engine::Vec3> vertices;
  std::vector<int> triangles;
  float scale = 0;
  engine::Handle<engine::MeshRenderer> meshRenderer;
  engine::Handle<engine::MeshFilter> meshFilter;
  std::shared_ptr<engine::Mesh> mesh;
  float pi = 3.1415F;

 private:
  void OnCreate() override { Build(); }
  void OnUpdate() override;
  void Build();

  // Set while building fails, so that the error is not repeated in every frame.
  bool broken_ = false;
};
