/*
 * Turns each pointer event that reaches an object into a call of the matching std::function,
 * handing over the listener's object and only the part of the event that the callback takes.
 */
#include "platform/ui/pointer_listener.h"

#include "platform/base/describe.h"
#include "platform/ui/callback.h"

namespace engine {

ENGINE_DESCRIBE(PointerListener) {}

PointerListener& PointerListener::Of(SceneObject& object) {
  return object.GetOrAddComponent<PointerListener>();
}

void PointerListener::OnHover(bool over) { CallIfSet(onHover, object(), over); }
void PointerListener::OnPress(bool pressed, const PointerEvent&) {
  CallIfSet(onPress, object(), pressed);
}
void PointerListener::OnClick(const PointerEvent& event) {
  // Only onClick is held back; onPress still hears the press and release of such a click.
  if (event.laterClick && !takesLaterClicks) return;
  CallIfSet(onClick, object());
}
void PointerListener::OnDragStart(const PointerEvent&) { CallIfSet(onDragStart, object()); }
void PointerListener::OnDrag(const PointerEvent& event) {
  CallIfSet(onDrag, object(), event.delta);
}
void PointerListener::OnDragEnd(const PointerEvent&) { CallIfSet(onDragEnd, object()); }

}  // namespace engine
