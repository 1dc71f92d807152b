/*
 * Keeps the body in the simulation while it is enabled; each step reads and writes its fields
 * there.
 */
#include "platform/physics/physics_body.h"

#include "platform/base/describe.h"
#include "platform/physics/simulation.h"

namespace engine {

ENGINE_DESCRIBE(PhysicsBody) { ENGINE_FIELDS(velocity, mass, gravityScale, fixedRotation); }

void PhysicsBody::OnEnable() { simulation::Add(*this); }
void PhysicsBody::OnDisable() { simulation::Remove(*this); }

}  // namespace engine
