// An object that the user can pick up, carry over the screen and drop.
#pragma once

#include "platform/ui/pointer_handler.h"
#include "platform/ui/widget.h"

namespace engine {

// Marks an object, and all below it, as a place where items can be dropped.
class DropContainer : public SceneComponent {
  ENGINE_CLASS(DropContainer, SceneComponent)

 public:
  // What becomes the parent of a dropped item; by default this object.
  Handle<SceneObject> holder;
};

// While it is carried the item is in front of everything and is not clipped. Dropped on a
// DropContainer it moves there; anywhere else, or if it was switched off on the way, it goes back.
// A grid or table that it leaves or joins is laid out again.
class DragDropItem : public PointerHandler {
  ENGINE_CLASS(DragDropItem, PointerHandler)

 public:
  bool interactable = true;

  bool takesDrag() const override { return interactable; }
  void OnDragStart(const PointerEvent&) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;

  virtual void OnDragDropStart();
  // `delta` is in the root's units.
  virtual void OnDragDropMove(Vec2 delta);
  // `surface` is the object under the pointer, or null.
  virtual void OnDragDropRelease(SceneObject* surface);

 protected:
  void OnDestroy() override;

 private:
  Handle<SceneObject> carrier_;
  Handle<SceneObject> home_;
  Vec3 homePosition_{0};
  Vec3 homeScale_{1};
  int homeIndex_ = 0;
  Anchor homeAnchor_;
};

}  // namespace engine
