// The start screen. It shows from the prepare request until the game opens its door.
#pragma once

#include "platform/scene/scene_object.h"

namespace engine {
class ClipPlayer;
class Skeleton;
}  // namespace engine

namespace DefaultNamespace {

class PrepareUI : public engine::SceneComponent {
  ENGINE_CLASS(PrepareUI, engine::SceneComponent)

 public:
  void OpenDoor();

  engine::Handle<engine::Transform> BgTransform;
  engine::Handle<engine::Skeleton> character;
  engine::Handle<engine::Skeleton> door;
  engine::Handle<engine::SceneObject> NormalFx;
  engine::Handle<engine::SceneObject> OpenFx;
  engine::Handle<engine::SceneObject> TitleGo;
  engine::Handle<engine::SceneObject> LoadGo;
  engine::Handle<engine::ClipPlayer> openDoorAnim;

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;
};

}  // namespace DefaultNamespace
