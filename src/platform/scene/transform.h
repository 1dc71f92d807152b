// The position, rotation and scale of a scene object. Every object has exactly one. World values
// are worked out when they are asked for, so moving an object costs the same however much hangs
// below it.
#pragma once

#include "platform/base/math.h"
#include "platform/scene/scene_component.h"

namespace engine {

class Transform final : public SceneComponent {
  ENGINE_CLASS(Transform, SceneComponent)

 public:
  // The parent object's transform; the hierarchy itself is SceneObject's.
  Transform* parent() const;

  Vec3 localPosition() const { return position_; }
  Quat localRotation() const { return rotation_; }
  Vec3 localAngles() const { return localAngles_; }
  Vec3 localScale() const { return scale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalAngles(Vec3 degrees);
  void SetLocalScale(Vec3 scale);

  // In the world.
  Vec3 position() const { return localToWorld()[3]; }
  Quat rotation() const;
  Vec3 worldAngles() const { return ToEuler(rotation()); }
  // Exact unless a rotated object hangs below an unevenly scaled one.
  Vec3 worldScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetWorldAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

  Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
  Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
  Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }

  Mat4 localToParent() const { return Compose(position_, rotation_, scale_); }
  const Mat4& localToWorld() const;
  // An axis that is scaled to nothing maps to 0.
  Mat4 worldToLocal() const;
  Vec3 ToWorld(Vec3 localPoint) const { return localToWorld() * Vec4(localPoint, 1); }
  Vec3 ToLocal(Vec3 worldPoint) const { return worldToLocal() * Vec4(worldPoint, 1); }

 private:
  friend class SceneObject;

  void Changed();
  void SetWorldPose(Vec3 position, Quat rotation, Vec3 scale);

  Vec3 position_{0};
  Quat rotation_{1, 0, 0, 0};
  Vec3 localAngles_{0};  // as they were set, so that one angle can be animated by itself
  Vec3 scale_{1};

  mutable Mat4 world_{1};
  mutable std::uint64_t version_ = 0;  // never seen before, each time world_ changes
  mutable std::uint64_t parentVersion_ = 0;
  mutable bool stale_ = true;
};

}  // namespace engine
