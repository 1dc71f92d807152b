// Small components for the objects of a map.
#pragma once

#include <vector>

#include "platform/scene/scene_object.h"
#include "platform/ui/widget_root.h"

// A node of a path, whose links show as gizmo lines.
class PathNodeEditor : public engine::SceneComponent {
  ENGINE_CLASS(PathNodeEditor, engine::SceneComponent)

 public:
  // The nodes that lead to this one.
  std::vector<engine::Handle<engine::SceneObject>> preNodeList;

 private:
  void OnUpdate() override;
};

// Keeps the map's root at the scale of the UI.
class UpdateMapMainScale : public engine::SceneComponent {
  ENGINE_CLASS(UpdateMapMainScale, engine::SceneComponent)

 public:
  engine::Handle<engine::WidgetRoot> uiRoot;

 private:
  void OnUpdate() override;
};
