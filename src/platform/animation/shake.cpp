/*
 * Works out a shake's swings in advance as two curves and plays them through a tween that moves a
 * Displacement. Displacements of one transform share its rest position and the sum of their
 * offsets; the last to go puts the transform back.
 */
#include "platform/animation/shake.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/animation/curve.h"
#include "platform/scene/random.h"
#include "platform/scene/transform.h"

namespace engine {

struct Displacement::Shared {
  // Rest is read when the first displacement begins, so a position set by other code meanwhile is
  // overwritten.
  explicit Shared(Transform& moved) : target(moved), rest(moved.localPosition()) {}
  ~Shared() {
    if (target) target->SetLocalPosition(rest);
  }

  Handle<Transform> target;
  Vec3 rest;
  Vec3 sum{0};
};

namespace {

std::shared_ptr<Displacement::Shared> SharedOf(Transform& target) {
  // Weak entries let the shared state end with its last displacement.
  static std::vector<std::weak_ptr<Displacement::Shared>> displaced;
  std::erase_if(displaced, [](const auto& entry) { return entry.expired(); });
  for (const auto& entry : displaced) {
    if (auto shared = entry.lock(); shared->target == &target) return shared;
  }
  auto shared = std::make_shared<Displacement::Shared>(target);
  displaced.push_back(shared);
  return shared;
}

// The offsets that a shake swings through over its progress, from rest to rest.
struct Swings {
  Curve x{{0, 0}, {1, 0}};
  Curve y{{0, 0}, {1, 0}};
};

Swings MakeSwings(const ShakeSettings& settings) {
  constexpr int kMaxSwings = 10'000;
  // At least 2, so that one swing lies between the two rest keys.
  const int count = std::clamp(RoundToInt(settings.seconds * settings.vibrato), 2, kMaxSwings);
  Swings swings;
  float angle = Random::Range(0.0F, 360.0F);
  for (int i = 1; i < count; ++i) {
    const float progress = static_cast<float>(i) / count;
    // With a count of 10 the nine swings fade from 1 down to 0.2.
    const float fade = settings.fadeOut ? 1 - static_cast<float>(i - 1) / count : 1;
    swings.x.emplace_back(progress, std::cos(glm::radians(angle)) * settings.strength * fade);
    swings.y.emplace_back(progress, std::sin(glm::radians(angle)) * settings.strength * fade);
    // With a randomness of 90 the direction turns by 90 to 270 degrees.
    angle += 180 + Random::Range(-1.0F, 1.0F) * settings.randomness;
  }
  return swings;
}

}  // namespace

Displacement::Displacement(Transform& target) : shared_(SharedOf(target)) {}

// Takes out its own share, so that overlapping shakes keep theirs.
Displacement::~Displacement() { Set(Vec3(0)); }

void Displacement::Set(Vec3 offset) {
  // Swaps only this offset: a sum of 5 that holds 2 from here becomes 6 when 3 is set.
  shared_->sum = shared_->sum - offset_ + offset;
  offset_ = offset;
  if (shared_->target) shared_->target->SetLocalPosition(shared_->rest + shared_->sum);
}

Tween TweenShake(Transform& target, const ShakeSettings& settings) {
  // The displacement lives in the step, so it ends with the tween, even with one that is killed.
  auto step = [&target, swings = MakeSwings(settings),
               displacement = std::shared_ptr<Displacement>()](float progress) mutable {
    // Made at the first step, so rest is the position at that moment, not when the tween was
    // built.
    if (!displacement) displacement = std::make_shared<Displacement>(target);
    const Vec3 offset(Sample(swings.x, Ease::InOutSine, progress),
                      Sample(swings.y, Ease::InOutSine, progress), 0);
    // The local position is measured along the parent's axes, so the offset is turned by the
    // transform's own rotation.
    displacement->Set(target.localRotation() * offset);
    if (progress == 1) displacement.reset();
  };
  // Linear, because the sampling already eases each swing.
  return Tween(target, settings.seconds, std::move(step)).WithEase(Ease::Linear);
}

}  // namespace engine
