/*
 * Each component here drives a float property of a material through the helper TweenValue, which
 * checks the material first and then writes the tweened number to it. The building's rise starts
 * on a call, the ghost's fade on creation and the ice on each enabling. Materials that are shared
 * keep what was last written, so some methods exist just to put a starting value back.
 */
#include "rendering/scripts/material_animators.h"

#include "platform/animation/tween.h"
#include "platform/base/describe.h"
#include "platform/base/log.h"
#include "rendering/scripts/required_material.h"

using namespace engine;

namespace {

constexpr const char* kVerticalClip = "_VerticalClip";
constexpr const char* kDissolveKeyword = "USE_DISSOLVE";
constexpr const char* kGhostIntensity = "_GhostIntensity";
constexpr const char* kGhostAlpha = "_Alpha";
constexpr const char* kIceIntensity = "_dissolveIntensity";

Tween TweenValue(SceneComponent& owner, std::shared_ptr<Material> material, PropertyId property,
                 float from, float to, float seconds) {
  // The callback owns a share of the material, so the material lives at least as long as the
  // callback does.
  return TweenFloat(owner, from, to, seconds,
                    [material = Required(std::move(material), owner), property](float value) {
                      material->Set(property, value);
                    });
}

}  // namespace

ENGINE_DESCRIBE(BuildingController) {
  ENGINE_FIELDS(duration, originValue, targetValue, IsEnd);
  type.Method("SetDefault", &BuildingController::SetDefault);
  type.Method("PlayTween", &BuildingController::PlayTween);
}

void BuildingController::SetDefault() {
  for (const auto& mat : object().RequireComponent<MeshRenderer>().commonMaterials)
    Required(mat, *this)->Set(kVerticalClip, originValue);
}

void BuildingController::PlayTween() {
  // Tween and WaitTween do not clear this flag; it turns true again when a tween started by Tween
  // finishes.
  IsEnd = false;
  for (const auto& mat : object().RequireComponent<MeshRenderer>().commonMaterials) {
    LogError("++++++++++++++++++{}", Required(mat, *this)->name);
    Tween(mat);
  }
}

void BuildingController::Tween(std::shared_ptr<Material> mat) {
  Required(mat, *this)->SetKeyword(kDissolveKeyword, true);
  TweenValue(*this, std::move(mat), kVerticalClip, originValue, targetValue, duration)
      .WithEase(Ease::Linear)
      .Then([this] { IsEnd = true; });
}

FrameTask BuildingController::WaitTween(std::shared_ptr<Material> mat) {
  // Another object may be running this task, and outlive this one.
  const Handle<BuildingController> self = this;
  // The component can go away during this wait, so nothing may touch its members before the handle
  // is checked.
  co_await Seconds(1);
  if (!self) co_return;
  Required(mat, *this)->Set(kVerticalClip, originValue);
  Tween(mat);
}

ENGINE_DESCRIBE(RoleGhostController) { ENGINE_FIELDS(body, ghost); }

void RoleGhostController::OnCreate() {
  constexpr float kSeconds = 1.5F;
  // Checked before the first tween, so a missing renderer does not leave one half of the change
  // running alone.
  if (!body || !ghost) throw Error("\"{}\" needs a body and a ghost", object().path());
  TweenValue(*this, body->commonMaterial(), kGhostIntensity, 0, 1, kSeconds);
  TweenValue(*this, ghost->commonMaterial(), kGhostAlpha, 0, 1, kSeconds)
      .WithEase(Ease::InCircular);
}

void RoleGhostController::OnQuitting() {
  // Undoes the fade on the shared materials, which would otherwise keep the values it reached.
  if (body) Required(body->commonMaterial(), *this)->Set(kGhostIntensity, 0.0F);
  if (ghost) Required(ghost->commonMaterial(), *this)->Set(kGhostAlpha, 0.0F);
}

ENGINE_DESCRIBE(CustomIceAnim) { ENGINE_FIELDS(delay); }

void CustomIceAnim::OnEnable() {
  constexpr float kFrozen = 0.405F;
  // The clone is made once and used again on later enablings, so other users of the shared
  // material stay unfrozen.
  if (!_mat) {
    auto& renderer = object().RequireComponent<MeshRenderer>();
    _mat = Required(renderer.commonMaterial(), *this)->Clone();
    renderer.SetMaterial(_mat);
  }
  // Set at once, because the tween may first have to wait out the delay.
  _mat->Set(kIceIntensity, 0.0F);
  // With a delay of 2, the ice grows from second 2 to 3, holds until 6 and is gone at 8.
  TweenValue(*this, _mat, kIceIntensity, 0, kFrozen, 1).After(delay).Then([this] {
    TweenValue(*this, _mat, kIceIntensity, kFrozen, 0, 2).After(3);
  });
}
