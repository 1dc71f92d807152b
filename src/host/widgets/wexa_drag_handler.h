// A drag-and-drop item that tells the game about each step, with a payload of the game's choice.
#pragma once

#include <any>
#include <functional>

#include "platform/ui/drag_drop_item.h"

class WexaDragHandler : public engine::DragDropItem {
  ENGINE_CLASS(WexaDragHandler, engine::DragDropItem)

 public:
  // Each runs after the item's own step, with `data`.
  std::function<void(const std::any&)> OnDragDropStartHandler;
  std::function<void(engine::Vec2 delta, const std::any&)> OnDragDropMoveHandler;
  std::function<void(engine::SceneObject* surface, const std::any&)> OnDragDropReleaseHandler;
  std::any data;

  void OnDragDropStart() override;
  void OnDragDropMove(engine::Vec2 delta) override;
  void OnDragDropRelease(engine::SceneObject* surface) override;
};
