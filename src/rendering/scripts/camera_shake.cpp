/*
 * Shakes a camera by a task that jolts it at random, or by a tween started from a button. The task
 * runs until its time is up, the component is disabled or a new shake begins.
 */
#include "rendering/scripts/camera_shake.h"

#include "platform/animation/shake.h"
#include "platform/base/describe.h"
#include "platform/scene/clock.h"
#include "platform/scene/random.h"
#include "platform/ui/pointer_listener.h"

using namespace engine;

ENGINE_DESCRIBE(ShakeScreenEffect) { ENGINE_FIELDS(duration, shakeMagnitude, interval, _camera); }

void ShakeScreenEffect::ShakeScreen() {
  if (!_camera) _camera = Camera::Main();
  if (!_camera) return;
  // The old task ends before the new one starts, so two of them do not move the camera at once.
  task_.Stop();
  task_ = StartTask(Shake());
}

void ShakeScreenEffect::OnDisable() { task_.Stop(); }

FrameTask ShakeScreenEffect::Shake() {
  // Puts the camera back however the task ends.
  Displacement displacement(_camera->transform());
  for (_elasped = 0; _elasped < duration;) {
    const Vec3 jolt{Random::Range(-1.0F, 1.0F), Random::Range(-1.0F, 1.0F), 0};
    displacement.Set(jolt * shakeMagnitude);
    // Adds one frame's time for each jolt, not the wait. With frames of 0.02 seconds a duration of
    // 1 gives about 50 jolts, which at an interval of 0.1 take some 5 seconds.
    _elasped += Clock::deltaTime();
    co_await Seconds(interval);
  }
}

namespace DefaultNamespace {

ENGINE_DESCRIBE(ShakeScreen) {
  ENGINE_FIELDS(duration, strength, vibrato, randomness, jmBtn, camera);
}

void ShakeScreen::OnCreate() {
  duration = 0.4F;
  strength = 70;
  vibrato = 30;
  randomness = 50;
  if (!jmBtn) throw Error("ShakeScreen on \"{}\" has no button", object().path());
  // The listener may outlive this component, so the action holds a Handle and tests it.
  PointerListener::Of(*jmBtn).onClick = [self = Handle(*this)](SceneObject& btn) {
    if (self) self->onBtnClick(btn);
  };
}

void ShakeScreen::onBtnClick(SceneObject& /*btn*/) {
  if (!camera) throw Error("ShakeScreen on \"{}\" has no camera", object().path());
  TweenShake(camera->transform(), {duration, strength, vibrato, randomness, /*fadeOut=*/true});
}

}  // namespace DefaultNamespace
