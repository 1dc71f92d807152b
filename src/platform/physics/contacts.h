// How components learn that colliders touch.
#pragma once

#include "platform/base/math.h"
#include "platform/physics/collider.h"

namespace engine {

struct Collision {
  // The collider that was hit, and the listener's own.
  Handle<Collider> other;
  Handle<Collider> own;
  // In world space. The normal points from the other collider to the own one.
  Vec2 point{0};
  Vec2 normal{0};
};

// A second base for components. Each enabled one on a collider's object, or on its body's, is told
// of every pair of colliders: Begin after the physics step in which they first touch, Stay after
// each further one, and End when they part or one of them is disabled or destroyed. The pair is
// reported as a trigger when either of the two is one.
class ContactListener {
 public:
  virtual void OnCollisionBegin(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionEnd(const Collision& /*collision*/) {}
  virtual void OnTriggerBegin(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerEnd(Collider& /*other*/) {}

 protected:
  ~ContactListener() = default;
};

}  // namespace engine
