// Two ways to shake a camera. However shakes overlap or are cut short, the camera is back where it
// was when the last of them is over.
#pragma once

#include "platform/pipeline/camera.h"

// Jolts the camera for a while, each time it is enabled: put it on an effect object.
class ShakeScreenEffect : public engine::SceneComponent {
  ENGINE_CLASS(ShakeScreenEffect, engine::SceneComponent)

 public:
  void ShakeScreen();

  // Counted in the frame times of the jolts, so a long `interval` stretches it.
  float duration = 1;
  // The largest offset along x and along y.
  float shakeMagnitude = 20;
  // Seconds between two jolts.
  float interval = 0.01F;
  // The main camera unless one is set.
  engine::Handle<engine::Camera> _camera;

 private:
  void OnEnable() override { ShakeScreen(); }
  void OnDisable() override;
  engine::FrameTask Shake();

  float _elasped = 0;
  engine::TaskHandle task_;
};

namespace DefaultNamespace {

// Shakes the camera when a button is clicked. It replaces the four settings with its own when it
// comes up.
class ShakeScreen : public engine::SceneComponent {
  ENGINE_CLASS(ShakeScreen, engine::SceneComponent)

 public:
  void onBtnClick(engine::SceneObject& btn);

  float duration = 0;
  float strength = 0;
  int vibrato = 0;
  float randomness = 0;
  engine::Handle<engine::SceneObject> jmBtn;
  engine::Handle<engine::Camera> camera;

 private:
  void OnCreate() override;
};

}  // namespace DefaultNamespace
