/*
 * Emits, ages and draws particles that keep only their origin, initial velocity and age. Advance
 * runs on each update to age them, drop the expired and emit new ones; Collect works out each
 * position from the age and rebuilds the mesh of quads for the camera at hand.
 */
#include "platform/pipeline/particle_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/base/describe.h"
#include "platform/pipeline/camera.h"
#include "platform/pipeline/quads.h"
#include "platform/scene/clock.h"
#include "platform/scene/random.h"
#include "platform/scene/scene_object.h"

namespace engine {
namespace {

Vec3 RandomWithin(Vec3 reach) {
  return reach *
         Vec3{Random::Range(-1.0F, 1.0F), Random::Range(-1.0F, 1.0F), Random::Range(-1.0F, 1.0F)};
}

}  // namespace

ENGINE_DESCRIBE(ParticleRenderer) {
  ENGINE_FIELDS(rate, maxParticles, lifetime, startsFull);
  ENGINE_FIELDS(area, velocity, velocitySpread, acceleration);
  ENGINE_FIELDS(startSize, endSize, startColor, endColor);
}

void ParticleRenderer::Collect(const Camera& camera, std::vector<DrawItem>& items) {
  const Mat4 toWorld = transform().localToWorld();
  const Mat4 view = camera.cameraToWorld();
  // The length of the object's x axis stands for its scale in all directions, as a particle is
  // square.
  const float scale = glm::length(Vec3(toWorld[0]));
  mesh_->Clear();
  for (const auto& [origin, initialVelocity, age] : particles_) {
    const float progress = Clamp01(age / lifetime);
    // This is v * t + a * t * t / 2, factored. With velocity 3, acceleration -2 and age 2 it gives
    // (3 - 2) * 2 = 2.
    const Vec3 centre =
        toWorld * Vec4(origin + (initialVelocity + acceleration * age / 2.0F) * age, 1);
    const float half = Lerp(startSize, endSize, progress) * scale / 2;
    const Vec3 right = view[0] * half;
    const Vec3 up = view[1] * half;
    AppendQuad(*mesh_,
               {centre - right - up, centre - right + up, centre + right + up, centre + right - up},
               {0, 0, 1, 1}, Lerp(startColor, endColor, progress));
  }
  // The corners are already in world space, so the item names no object matrix.
  items.push_back({.mesh = mesh_, .material = commonMaterial()});
}

std::shared_ptr<Material> ParticleRenderer::DefaultMaterial() const {
  static const auto material = Material::FromShader("Pipeline/Particle");
  return material;
}

void ParticleRenderer::OnEnable() {
  Renderer::OnEnable();
  particles_.clear();
  owed_ = 0;
  // At 20 a second and a lifetime of 2 this emits 40 particles, aged from 1.95 down to 0.
  if (startsFull) Advance(lifetime);
}

void ParticleRenderer::OnUpdate() { Advance(Clock::deltaTime()); }

void ParticleRenderer::Advance(float seconds) {
  for (Particle& particle : particles_) particle.age += seconds;
  // Done before emitting, so that expired particles make room for new ones.
  std::erase_if(particles_, [&](const Particle& particle) { return particle.age >= lifetime; });
  // Written as a negation so that NaN is turned away too; `rate` is a divisor below.
  if (!(rate > 0)) return;

  owed_ += rate * seconds;
  const int room = maxParticles - static_cast<int>(particles_.size());
  // Lowering `maxParticles` can make `room` negative; the loop then emits nothing.
  const int due = std::min(TruncateToInt(owed_), room);
  // Only the fraction carries over. Whole particles that found no room are dropped rather than
  // emitted in a burst later.
  owed_ -= std::floor(owed_);
  // Each starts as old as it would be had it been emitted on time, so a long frame makes no clump.
  for (int later = due - 1; later >= 0; --later) {
    // At 20 a second, a step of 0.12 s owes 2.4: two start, aged 1.4 / 20 = 0.07 and 0.4 / 20 =
    // 0.02, and 0.4 stays owed.
    particles_.push_back({RandomWithin(area / 2.0F), velocity + RandomWithin(velocitySpread),
                          (owed_ + static_cast<float>(later)) / rate});
  }
}

}  // namespace engine
