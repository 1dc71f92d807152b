/*
 * Registers a collider with the simulation while it is enabled; new points raise the revision, by
 * which the simulation notices that the pieces must be built again.
 */
#include "platform/physics/collider.h"

#include <cmath>

#include "platform/base/describe.h"
#include "platform/physics/simulation.h"

namespace engine {

ENGINE_DESCRIBE(Collider) {
  type.Property("points", &Collider::points, &Collider::SetPoints);
  ENGINE_FIELDS(isTrigger, friction, bounciness);
}
ENGINE_DESCRIBE(EdgeCollider) {}
ENGINE_DESCRIBE(PolygonCollider) {}

void Collider::SetPoints(std::vector<Vec2> points) {
  // All are checked before any is stored, so a throw leaves points and revision alone.
  for (const Vec2& point : points) {
    if (!std::isfinite(point.x) || !std::isfinite(point.y))
      throw Error("a collider cannot have the point {}", ToString(point));
  }
  points_ = std::move(points);
  ++revision_;
}

void Collider::OnEnable() { simulation::Add(*this); }
void Collider::OnDisable() { simulation::Remove(*this); }

}  // namespace engine
