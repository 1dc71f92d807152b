// Lets a floating rock bob up and down for ever, each by a random amount of its own.
#pragma once

#include "platform/animation/tween.h"
#include "platform/scene/scene_component.h"

class RockAnim : public engine::SceneComponent {
  ENGINE_CLASS(RockAnim, engine::SceneComponent)

 public:
  // The height in the world.
  float Y() const { return _y; }
  void SetY(float y);

  // Drawn when the rock comes up: it moves between originY and originY + MoveY * sign.
  float MoveY = 0;
  float originY = 0;
  int sign = 1;

 private:
  void OnCreate() override;
  void Move(bool away);

  float _y = 0;
  engine::Tween t;
};
