// A steady stream of small squares that face the camera, move with the object and fade.
#pragma once

#include <memory>
#include <vector>

#include "platform/pipeline/renderer.h"

namespace engine {

class ParticleRenderer : public Renderer {
  ENGINE_CLASS(ParticleRenderer, Renderer)

 public:
  void Collect(const Camera& camera, std::vector<DrawItem>& items) override;

  std::size_t particleCount() const { return particles_.size(); }

  // Particles a second.
  float rate = 20;
  int maxParticles = 1000;
  float lifetime = 2;
  // Starts as if it had been running for one lifetime.
  bool startsFull = false;

  // Particles start anywhere in a box of this size around the object's origin.
  Vec3 area{0};
  Vec3 velocity{0, 1, 0};
  // Each component of a particle's velocity differs by up to this much, either way.
  Vec3 velocitySpread{0.5F, 0, 0};
  Vec3 acceleration{0};

  float startSize = 0.2F;
  float endSize = 0.2F;
  Color startColor = Color::White();
  Color endColor{1, 1, 1, 0};

 protected:
  // Soft round dots, whose opacity is multiplied by "_MainAlpha".
  std::shared_ptr<Material> DefaultMaterial() const override;

  void OnEnable() override;

 private:
  struct Particle {
    Vec3 origin;
    Vec3 velocity;
    float age;
  };

  void OnUpdate() override;
  void Advance(float seconds);

  std::vector<Particle> particles_;
  // The fraction of a particle that is waiting to be emitted.
  float owed_ = 0;
  std::shared_ptr<Mesh> mesh_ = std::make_shared<Mesh>();
};

}  // namespace engine
