/*
 * Turns a list of points into a mesh of quads that face the camera, one for each usable segment
 * and one for each joint. Collect rebuilds the mesh only when the points, the width or the view
 * direction differ from those of the last build.
 */
#include "platform/pipeline/line_renderer.h"

#include "platform/base/describe.h"
#include "platform/pipeline/camera.h"
#include "platform/pipeline/quads.h"
#include "platform/scene/scene_object.h"

namespace engine {

ENGINE_DESCRIBE(LineRenderer) { ENGINE_FIELDS(points, worldSpace, width, color); }

void LineRenderer::Collect(const Camera& camera, std::vector<DrawItem>& items) {
  const Quat rotation = worldSpace ? kNoRotation : transform().rotation();
  // The camera's z axis, brought into the space of the points. Turning an object-space line
  // therefore causes a rebuild, while moving it does not.
  const Vec3 viewDirection = Inverse(rotation) * Vec3(camera.cameraToWorld()[2]);
  if (points != builtPoints_ || width != builtWidth_ || viewDirection != builtDirection_) {
    Build(viewDirection);
  }
  items.push_back({.mesh = mesh_,
                   .material = commonMaterial(),
                   .objectToWorld = worldSpace ? Mat4(1) : transform().localToWorld(),
                   .options = {.tint = color}});
}

void LineRenderer::Build(Vec3 viewDirection) {
  builtPoints_ = points;
  builtDirection_ = viewDirection;
  builtWidth_ = width;
  mesh_->Clear();

  std::optional<Vec3> lastSide;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vec3 from = points[i - 1];
    const Vec3 to = points[i];
    const Vec3 across = glm::cross(viewDirection, to - from);
    // A repeated point, or a segment straight along the view, has no sideways direction, and
    // normalizing zero would give NaN. `lastSide` is kept, so the next joint connects to the last
    // segment drawn.
    if (glm::dot(across, across) == 0) continue;
    const Vec3 side = glm::normalize(across) * (width / 2);
    // Fills the wedge that opens on the outside of a bend.
    if (lastSide) {
      AppendQuad(*mesh_, {from - *lastSide, from + *lastSide, from + side, from - side},
                 {0, 0, 0, 1}, Color::White());
    }
    AppendQuad(*mesh_, {from - side, from + side, to + side, to - side}, {0, 0, 1, 1},
               Color::White());
    lastSide = side;
  }
}

}  // namespace engine
