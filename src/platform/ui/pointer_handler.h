// The base of components that react to the pointer and the keyboard. Their object needs a widget
// to be hit through.
#pragma once

#include "platform/base/math.h"
#include "platform/scene/scene_component.h"
#include "platform/scene/scene_object.h"

namespace engine {

struct InputEvent;

// In pixels of the window, from its bottom left corner.
struct PointerEvent {
  Vec2 position{0};
  // Since the previous event.
  Vec2 delta{0};
  Vec2 pressPosition{0};
  // Whether Shift was held.
  bool shift = false;
  // 2 for the second press of a double click, 3 for the third of a triple click; a fourth press
  // that follows at once counts as 1 again.
  int clickCount = 1;
  // Whether the press followed the one before at once, as every press of a double or triple click
  // but the first does, and every one after the third.
  bool laterClick = false;
};

// A click is OnPress(true), OnPress(false), OnClick. The object that got the press also gets the
// release, wherever the pointer is by then; the click needs it to be there still, and no drag.
class PointerHandler : public SceneComponent {
  ENGINE_CLASS(PointerHandler, SceneComponent)

 public:
  virtual void OnHover(bool /*over*/) {}
  virtual void OnPress(bool /*pressed*/, const PointerEvent&) {}
  virtual void OnClick(const PointerEvent&) {}

  // A drag goes to the nearest object, from the pressed one upwards, that takes it.
  virtual bool takesDrag() const { return true; }
  virtual void OnDragStart(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnDragEnd(const PointerEvent&) {}

  // Returns whether it used the wheel; if not, the objects above are asked.
  virtual bool OnWheel(float /*notches*/) { return false; }

  // Whether Tab stops here. One that has been given the focus although this is false holds on to
  // it, and gets every key, as an open menu does.
  virtual bool takesFocus() const { return false; }
  virtual void OnFocus(bool /*focused*/) {}
  // Key, text and composition events, while it has the focus.
  virtual void OnKey(const InputEvent&) {}
};

}  // namespace engine
