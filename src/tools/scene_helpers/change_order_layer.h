// Takes a snapshot of the drawing order of its object's direct children, and writes it back.
#pragma once

#include <map>
#include <string>

#include "platform/scene/scene_component.h"

namespace DefaultNamespace::EditorMain {

class ChangeOrderLayer : public engine::SceneComponent {
  ENGINE_CLASS(ChangeOrderLayer, engine::SceneComponent)

 public:
  // Of a child's particle, mesh and sprite renderer and UI sprite, the first that it has counts.
  void GetOrderLayer();
  // To all four. A child that has been renamed or moved since is left alone.
  void SetOrderLayer();

  // By "name_index" of the child.
  std::map<std::string, int> OrderDictionary;
};

}  // namespace DefaultNamespace::EditorMain
