// Ready-made meshes, one unit across and centred on the origin. Scene files find them as the
// built-in resources "meshes/quad", "meshes/plane" and so on.
#pragma once

#include <memory>

#include "platform/base/enum_names.h"
#include "platform/gfx/mesh.h"

namespace engine {

enum class MeshShape {
  Quad,   // In the xy plane, facing -z.
  Plane,  // In the xz plane, facing +y.
  Cube,
  Sphere,
  Cylinder,  // Along y.
  Cone,      // Pointing to +y.
};
ENGINE_ENUM(MeshShape, Quad, Plane, Cube, Sphere, Cylinder, Cone)

std::shared_ptr<Mesh> MakeShape(MeshShape shape);

}  // namespace engine
