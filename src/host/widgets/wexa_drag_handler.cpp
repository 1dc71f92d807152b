#include "host/widgets/wexa_drag_handler.h"

#include "platform/base/describe.h"

ENGINE_DESCRIBE(WexaDragHandler) {}

// Each calls a copy of its handler, which may assign another one in its own place.

void WexaDragHandler::OnDragDropStart() {
  DragDropItem::OnDragDropStart();
  if (const auto handler = OnDragDropStartHandler) handler(data);
}

void WexaDragHandler::OnDragDropMove(engine::Vec2 delta) {
  DragDropItem::OnDragDropMove(delta);
  if (const auto handler = OnDragDropMoveHandler) handler(delta, data);
}

void WexaDragHandler::OnDragDropRelease(engine::SceneObject* surface) {
  DragDropItem::OnDragDropRelease(surface);
  if (const auto handler = OnDragDropReleaseHandler) handler(surface, data);
}
