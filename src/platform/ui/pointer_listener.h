// Callbacks for the pointer events of one object.
#pragma once

#include <functional>

#include "platform/ui/pointer_handler.h"

namespace engine {

// Each callback receives the listener's object. Assigning one replaces the previous one, and they
// end with the object.
class PointerListener : public PointerHandler {
  ENGINE_CLASS(PointerListener, PointerHandler)

 public:
  // The object's listener, added if it has none.
  static PointerListener& Of(SceneObject& object);

  std::function<void(SceneObject&)> onClick;
  std::function<void(SceneObject&, bool pressed)> onPress;
  std::function<void(SceneObject&, bool over)> onHover;
  std::function<void(SceneObject&)> onDragStart;
  // `delta` is in pixels.
  std::function<void(SceneObject&, Vec2 delta)> onDrag;
  std::function<void(SceneObject&)> onDragEnd;
  // Whether `onClick` also hears the later clicks of a double or triple click, and any that follow
  // them at once. A question before a step that cannot be taken back hears none: it may have come
  // up under the pointer at the first click, and must be answered by a click of its own.
  bool takesLaterClicks = true;

  void OnHover(bool over) override;
  void OnPress(bool pressed, const PointerEvent&) override;
  void OnClick(const PointerEvent&) override;
  bool takesDrag() const override { return onDragStart || onDrag || onDragEnd; }
  void OnDragStart(const PointerEvent&) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent&) override;
};

}  // namespace engine
