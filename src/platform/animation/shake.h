// Shaking a transform. Shakes add up around one rest position, so however they overlap or end, the
// transform is back at rest when the last is over.
#pragma once

#include <memory>

#include "platform/animation/tween.h"
#include "platform/base/math.h"

namespace engine {

// Holds a transform away from its local position for as long as it lives.
class Displacement {
 public:
  explicit Displacement(Transform& target);
  ~Displacement();
  Displacement(const Displacement&) = delete;
  Displacement& operator=(const Displacement&) = delete;

  // Does nothing once the transform is destroyed.
  void Set(Vec3 offset);

  struct Shared;

 private:
  std::shared_ptr<Shared> shared_;
  Vec3 offset_{0};
};

struct ShakeSettings {
  float seconds = 1;
  // How far the first swing goes.
  float strength = 1;
  // Swings per second.
  int vibrato = 10;
  // How many degrees a swing may stray from going straight back.
  float randomness = 90;
  // Whether the swings die down evenly, or stay at full strength to the end.
  bool fadeOut = true;
};

// Swings the transform in the plane that it faces: for a camera, across the picture.
Tween TweenShake(Transform& target, const ShakeSettings& settings);

}  // namespace engine
