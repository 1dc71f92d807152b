/*
 * Stores the pose relative to the parent and derives world values by walking up the parents. The
 * world matrix is cached and rebuilt on request, when the local pose or the parent's matrix has
 * changed. The setters for world values convert to local ones, so every change ends in the local
 * setters.
 */
#include "platform/scene/transform.h"

#include "platform/base/describe.h"
#include "platform/scene/scene_object.h"

namespace engine {
namespace {

Vec3 Reciprocal(Vec3 v) {
  // A zero scale has no inverse; 0 keeps infinities out of the matrices.
  const auto one = [](float value) { return value == 0 ? 0 : 1 / value; };
  return {one(v.x), one(v.y), one(v.z)};
}

}  // namespace

ENGINE_DESCRIBE(Transform) {
  type.Property("localPosition", &Transform::localPosition, &Transform::SetLocalPosition);
  type.Property("localAngles", &Transform::localAngles, &Transform::SetLocalAngles);
  type.Property("localScale", &Transform::localScale, &Transform::SetLocalScale);
}

Transform* Transform::parent() const {
  SceneObject* above = object().parent();
  return above ? &above->transform() : nullptr;
}

void Transform::SetLocalPosition(Vec3 position) {
  // The new value is stored either way, but setting an equal one neither drops the cached matrix
  // nor notifies watchers.
  if (std::exchange(position_, position) != position) Changed();
}

void Transform::SetLocalRotation(Quat rotation) {
  rotation = glm::normalize(rotation);
  if (std::exchange(rotation_, rotation) == rotation) return;
  localAngles_ = ToEuler(rotation);
  Changed();
}

void Transform::SetLocalAngles(Vec3 degrees) {
  if (std::exchange(localAngles_, degrees) == degrees) return;
  // The angles stay as given instead of being worked out from the rotation: 370 degrees remains
  // 370, though it turns the object like 10.
  rotation_ = FromEuler(degrees);
  Changed();
}

void Transform::SetLocalScale(Vec3 scale) {
  if (std::exchange(scale_, scale) != scale) Changed();
}

Quat Transform::rotation() const { return parent() ? parent()->rotation() * rotation_ : rotation_; }

Vec3 Transform::worldScale() const { return parent() ? parent()->worldScale() * scale_ : scale_; }

void Transform::SetPosition(Vec3 position) {
  SetLocalPosition(parent() ? parent()->ToLocal(position) : position);
}

void Transform::SetRotation(Quat rotation) {
  SetLocalRotation(parent() ? Inverse(parent()->rotation()) * rotation : rotation);
}

void Transform::SetWorldPose(Vec3 position, Quat rotation, Vec3 scale) {
  SetPosition(position);
  SetRotation(rotation);
  // With a parent scaled by 2, a wanted scale of 3 becomes a local 1.5.
  SetLocalScale(parent() ? scale * Reciprocal(parent()->worldScale()) : scale);
}

const Mat4& Transform::localToWorld() const {
  // One counter serves all transforms, so a new parent never has the old one's version, and moving
  // to it is noticed like a change. Numbering starts at 1, which leaves 0 for having no parent.
  static std::uint64_t lastVersion = 0;
  const Transform* above = parent();
  // The parent must be brought up to date first, or its version would hide a change further up.
  if (above) above->localToWorld();
  const std::uint64_t parentVersion = above ? above->version_ : 0;
  if (stale_ || parentVersion != parentVersion_) {
    world_ = above ? above->world_ * localToParent() : localToParent();
    version_ = ++lastVersion;
    parentVersion_ = parentVersion;
    stale_ = false;
  }
  return world_;
}

Mat4 Transform::worldToLocal() const {
  // Undoes position, then rotation, then scale: unrotated at x = 10 with scale 2, a parent-space x
  // of 14 becomes 4, then 2.
  const Mat4 fromParent = Compose(Vec3(0), kNoRotation, Reciprocal(scale_)) *
                          Compose(Inverse(rotation_) * -position_, Inverse(rotation_), Vec3(1));
  return parent() ? fromParent * parent()->worldToLocal() : fromParent;
}

void Transform::Changed() {
  // Only this matrix is marked; those below find out from the version when asked.
  stale_ = true;
  object().NotifyWatchers();
}

}  // namespace engine
