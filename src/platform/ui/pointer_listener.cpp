#include "platform/ui/pointer_listener.h"

#include "platform/base/describe.h"

namespace engine {
namespace {

/// Takes a copy, because a callback may assign another in its own place.
template <class Callback, class... Args>
void Call(Callback callback, Args&&... args) {
  if (callback) callback(args...);
}

}  // namespace

ENGINE_DESCRIBE(PointerListener) {}

PointerListener& PointerListener::Of(SceneObject& object) {
  return object.GetOrAddComponent<PointerListener>();
}

void PointerListener::OnHover(bool over) { Call(onHover, object(), over); }
void PointerListener::OnPress(bool pressed, const PointerEvent&) {
  Call(onPress, object(), pressed);
}
void PointerListener::OnClick(const PointerEvent&) { Call(onClick, object()); }
void PointerListener::OnDragStart(const PointerEvent&) { Call(onDragStart, object()); }
void PointerListener::OnDrag(const PointerEvent& event) { Call(onDrag, object(), event.delta); }
void PointerListener::OnDragEnd(const PointerEvent&) { Call(onDragEnd, object()); }

}  // namespace engine
