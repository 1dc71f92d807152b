// Outlines in the world's xy plane that touch one another. A collider moves with the nearest
// PhysicsBody on or above its object; without one it is a wall that stays where its transform is.
// Two colliders meet only if at least one has a body and at least one is a polygon.
#pragma once

#include <vector>

#include "platform/base/math.h"
#include "platform/scene/scene_component.h"

namespace engine {

class Collider : public SceneComponent {
  ENGINE_CLASS(Collider, SceneComponent)

 public:
  // In the object's local space. Any number will do; too few for a shape touch nothing.
  const std::vector<Vec2>& points() const { return points_; }
  // Throws for a point that is not finite.
  void SetPoints(std::vector<Vec2> points);
  // Changes whenever the points do.
  unsigned revision() const { return revision_; }

  virtual bool isFilled() const = 0;

  // A trigger reports what overlaps it and stops nothing.
  bool isTrigger = false;
  float friction = 0.4F;
  float bounciness = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::vector<Vec2> points_;
  unsigned revision_ = 0;
};

// An open line through the points, solid from both sides.
class EdgeCollider : public Collider {
  ENGINE_CLASS(EdgeCollider, Collider)

 public:
  bool isFilled() const override { return false; }
};

// The area inside the points, which may be concave and run either way round.
class PolygonCollider : public Collider {
  ENGINE_CLASS(PolygonCollider, Collider)

 public:
  bool isFilled() const override { return true; }
};

}  // namespace engine
