#include "host/widgets/wexa_drag_handler.h"

#include "platform/base/describe.h"
#include "platform/ui/callback.h"

ENGINE_DESCRIBE(WexaDragHandler) {}

void WexaDragHandler::OnDragDropStart() {
  DragDropItem::OnDragDropStart();
  engine::CallIfSet(OnDragDropStartHandler, data);
}

void WexaDragHandler::OnDragDropMove(engine::Vec2 delta) {
  DragDropItem::OnDragDropMove(delta);
  engine::CallIfSet(OnDragDropMoveHandler, delta, data);
}

void WexaDragHandler::OnDragDropRelease(engine::SceneObject* surface) {
  DragDropItem::OnDragDropRelease(surface);
  engine::CallIfSet(OnDragDropReleaseHandler, surface, data);
}
