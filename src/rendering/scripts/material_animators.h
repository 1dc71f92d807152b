// Components that tween one shader value on their object.
#pragma once

#include <memory>

#include "platform/pipeline/mesh_renderer.h"

// Raises a building out of nothing on request. It works on the shared materials, so every building
// that has them rises with it.
class BuildingController : public engine::SceneComponent {
  ENGINE_CLASS(BuildingController, engine::SceneComponent)

 public:
  void SetDefault();
  void PlayTween();
  void Tween(std::shared_ptr<engine::Material> mat);
  // The same after a second.
  engine::FrameTask WaitTween(std::shared_ptr<engine::Material> mat);

  float duration = 1;
  float originValue = -1;
  float targetValue = 5.5F;
  bool IsEnd = false;
};

// Turns a character into its ghost when it comes up, on the shared materials of both.
class RoleGhostController : public engine::SceneComponent {
  ENGINE_CLASS(RoleGhostController, engine::SceneComponent)

 public:
  engine::Handle<engine::MeshRenderer> body;
  engine::Handle<engine::MeshRenderer> ghost;

 private:
  void OnCreate() override;
  void OnQuitting() override;
};

// Freezes its object over and thaws it again, each time it is enabled, on a material of its own.
class CustomIceAnim : public engine::SceneComponent {
  ENGINE_CLASS(CustomIceAnim, engine::SceneComponent)

 public:
  // Seconds before the freezing starts.
  float delay = 0;

 private:
  void OnEnable() override;

  std::shared_ptr<engine::Material> _mat;
};
