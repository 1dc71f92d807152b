// Keeps a Box2D world in step with the enabled bodies and colliders. Internal to this folder.
#pragma once

namespace engine {

class Collider;
class PhysicsBody;

namespace simulation {

void Add(Collider& collider);
void Remove(const Collider& collider);
void Add(PhysicsBody& body);
void Remove(const PhysicsBody& body);

}  // namespace simulation
}  // namespace engine
