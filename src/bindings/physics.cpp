// Colliders, bodies, and what a collision tells a component.
#include "platform/physics/contacts.h"
#include "platform/physics/physics_body.h"
#include "platform/script/binding.h"

using namespace engine;

SCRIPT_BINDINGS(Physics) {
  api.Namespace("Tessary.Engine");

  // Assigning points calls SetPoints, while isTrigger, friction and bounciness are written
  // straight into the collider with no call.
  api.Class<Collider, SceneComponent>("Collider")
      .Property("points", &Collider::points, &Collider::SetPoints)
      .Field("isTrigger", &Collider::isTrigger)
      .Field("friction", &Collider::friction)
      .Field("bounciness", &Collider::bounciness);
  api.Class<EdgeCollider, Collider>("EdgeCollider");
  api.Class<PolygonCollider, Collider>("PolygonCollider");

  api.Class<PhysicsBody, SceneComponent>("PhysicsBody")
      .Field("velocity", &PhysicsBody::velocity)
      .Field("mass", &PhysicsBody::mass)
      .Field("gravityScale", &PhysicsBody::gravityScale)
      .Field("fixedRotation", &PhysicsBody::fixedRotation);

  // Every member is read-only and no constructor is bound: a collision is a report from the host,
  // which a script can look at but neither change nor make.
  api.Class<Collision>("Collision")
      .ReadOnlyField("other", &Collision::other)
      .ReadOnlyField("own", &Collision::own)
      .ReadOnlyField("point", &Collision::point)
      .ReadOnlyField("normal", &Collision::normal);
}
