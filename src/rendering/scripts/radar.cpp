/*
 * Builds a fan of triangles once, then writes the scaled points into the mesh in each frame. Build
 * finds the mesh and lays out the points, and OnUpdate calls it again while it fails or when the
 * mesh filter is gone. A rebuild puts the values back to 1, so values set earlier are lost with
 * it.
 */
#include "rendering/scripts/radar.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/base/describe.h"
#include "platform/base/log.h"
#include "platform/scene/scene.h"
#include "platform/ui/debug_draw.h"

using namespace engine;

ENGINE_DESCRIBE(Radar) {
  ENGINE_FIELDS(VERTICES_COUNT, vertices, triangles, scale, meshRenderer, meshFilter, mesh, pi);
}

void Radar::CreateMesh() {
  meshRenderer = object().RequireComponent<MeshRenderer>();
  meshRenderer->sortingOrder = 1;
  meshFilter = Scene::Require("radar").RequireComponent<MeshFilter>();
  mesh = meshFilter->mesh();
}

void Radar::SetVertices() {
  constexpr float kRadius = 45;
  if (vertices.size() < 2)
    throw Error("a radar needs at least 2 vertices, not {}", vertices.size());
  VERTICES_COUNT = static_cast<int>(vertices.size());
  const int axes = VERTICES_COUNT - 1;
  // In whole degrees, so the last gap is wider when the axes do not divide the circle.
  const int step = 360 / axes;
  vertices[0] = {0, 0, 1};
  triangles.clear();
  for (int axis = 1; axis <= axes; ++axis) {
    // Six vertices make 5 axes, 72 degrees apart: 0, 72, 144, 216 and 288. Eight make 7 axes with
    // a step of 51, which leaves 54 for the last gap.
    const float angle = GetRadians(static_cast<float>(step * (axis - 1)));
    vertices[axis] = {kRadius * std::cos(angle), kRadius * std::sin(angle), 1};
    // Wraps from the last rim point to the first: of 5 axes, axis 5 gets 5 % 5 + 1 = 1.
    const int next = axis % axes + 1;
    triangles.insert(triangles.end(), {0, axis, next});
    Log("value {}", axis);
    Log("value {}", next);
  }
}

void Radar::Apply() {
  if (!mesh) throw Error("the radar on \"{}\" has no mesh", object().path());
  // A negative index turns into a huge size_t, so it counts as missing too.
  const auto missing = [this](int index) { return static_cast<size_t>(index) >= vertices.size(); };
  if (std::any_of(triangles.begin(), triangles.end(), missing))
    throw Error("the radar on \"{}\" has fewer vertices than its triangles use", object().path());
  // Cleared only after the checks, so an error leaves the old mesh in place.
  mesh->Clear();
  for (const Vec3& vertex : vertices)
    mesh->EditVertices().push_back({.position = vertex * vertex.z * scale});
  mesh->EditIndices().assign(triangles.begin(), triangles.end());
}

void Radar::Build() {
  try {
    CreateMesh();
    SetVertices();
    broken_ = false;
  } catch (const Error& error) {
    // The exchange returns the old flag, so only the first failure in a row is logged.
    if (!std::exchange(broken_, true))
      LogError("Radar on \"{}\": {}", object().path(), error.what());
  }
}

void Radar::OnUpdate() {
  if (!meshFilter || broken_) Build();
  if (broken_) return;
  Apply();
  if (ImmediateGui::ShowButton("Apply ")) Apply();
}
