// Lets gravity and collisions move an object, at each physics step. Setting the transform still
// works, so a body without gravity also serves a figure that the game moves itself. The solver is
// at its best with shapes between a tenth of a world unit and ten.
#pragma once

#include "platform/base/math.h"
#include "platform/scene/scene_component.h"

namespace engine {

class PhysicsBody : public SceneComponent {
  ENGINE_CLASS(PhysicsBody, SceneComponent)

 public:
  // World units per second.
  Vec2 velocity{0};
  float mass = 1;
  // Of 9.81 units per second squared, downwards.
  float gravityScale = 1;
  bool fixedRotation = false;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
