// Components that draw one object with each material of a list in turn, so that every material's
// shader variant is compiled and used once.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/material.h"
#include "platform/scene/scene_object.h"

using MaterialList = std::vector<std::shared_ptr<engine::Material>>;

// Slowly enough to watch; ends with a log line.
class CollectShaderVariants : public engine::SceneComponent {
  ENGINE_CLASS(CollectShaderVariants, engine::SceneComponent)

 public:
  engine::Handle<engine::SceneObject> obj;
  // The own material of `obj`'s mesh renderer, which takes the look of each of the others.
  std::shared_ptr<engine::Material> curMat;
  MaterialList materials;
  int index = 0;

 private:
  void OnCreate() override;
  engine::FrameTask WaitCollect();
  engine::FrameTask SetMat();
};

namespace QuillFramework {

// A material a frame; quits the application at the end, and also when it cannot begin.
class AutoCollectShaderVariant : public engine::SceneComponent {
  ENGINE_CLASS(AutoCollectShaderVariant, engine::SceneComponent)

 public:
  engine::Handle<engine::SceneObject> obj;
  std::shared_ptr<engine::Material> _currentMaterial;
  MaterialList _materials;
  int _index = 0;

 private:
  void OnCreate() override;
  engine::FrameTask WaitCollect();
};

}  // namespace QuillFramework

// An author's list of the materials that use one shader. Nothing reads it.
class CollectMatsFromShader : public engine::SceneComponent {
  ENGINE_CLASS(CollectMatsFromShader, engine::SceneComponent)

 public:
  engine::Handle<engine::SceneObject> obj;
  std::string shaderName = "KRP/Effect/FX_04_login";
  std::shared_ptr<engine::Material> curMat;
  MaterialList materials;
};
