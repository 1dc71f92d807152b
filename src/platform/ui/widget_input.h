// Hands each frame's pointer and key events to the widgets, before the components' updates, and
// tells anyone else who listens.
#pragma once

#include "platform/base/signal.h"
#include "platform/ui/pointer_handler.h"

namespace engine {

class WidgetInput {
 public:
  // Every move, with its distance in pixels.
  static inline Signal<Vec2> onPointerMove;
  // These come before the object's own handlers.
  static inline Signal<SceneObject&> onClick;
  static inline Signal<SceneObject&, Vec2> onDrag;

  // In pixels. Inside a handler it is where that very event happened, although the frame may have
  // later ones.
  static Vec2 pointerPosition();
  // The object that takes the pointer where it is now; null when there is none.
  static SceneObject* hovered();
  // The object that would take the pointer at `pixel`, leaving out `ignored` and all below it.
  static SceneObject* ObjectAt(Vec2 pixel, const SceneObject* ignored = nullptr);

  // Sends `object` a press, a release and a click, as if the pointer were in its middle.
  static void Activate(SceneObject& object);

  // Who gets the keys; null for no one. A press on another object takes the focus away.
  static PointerHandler* focus();
  static void SetFocus(PointerHandler* handler);
};

}  // namespace engine
