#include "platform/ui/widget_input.h"

#include <algorithm>

#include "platform/base/describe.h"
#include "platform/pipeline/camera.h"
#include "platform/scene/loop.h"
#include "platform/system/input.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/widget_root.h"

namespace engine {
namespace {

// How far, in pixels, the pointer may slip in a click.
constexpr float kClickSlip = 8;
constexpr double kDoubleClickSeconds = 0.4;

// The running handlers of an object; none if its button is switched off.
std::vector<PointerHandler*> HandlersOf(const SceneObject* object) {
  if (!object) return {};
  if (const auto* button = object->GetComponent<Button>(); button && !button->interactable())
    return {};
  std::vector<PointerHandler*> handlers;
  for (PointerHandler* handler : object->GetComponents<PointerHandler>()) {
    // The control comes first, so that a listener sees what the click has done to it.
    const bool isControl = dynamic_cast<Button*>(handler) != nullptr;
    if (handler->running()) handlers.insert(isControl ? handlers.begin() : handlers.end(), handler);
  }
  return handlers;
}

void Deliver(const Handle<SceneObject>& object, FunctionRef<void(PointerHandler&)> send) {
  for (PointerHandler* handler : HandlersOf(object.get()))
    if (handler->running()) Guarded([&] { send(*handler); });
}

bool StopsPointer(const Widget& widget) {
  const auto handlers = widget.object().GetComponents<PointerHandler>();
  return widget.blocksInput ||
         std::any_of(handlers.begin(), handlers.end(), [](auto* each) { return each->running(); });
}

void SendPress(const Handle<SceneObject>& object, bool pressed, const PointerEvent& event) {
  Deliver(object, [&](PointerHandler& handler) { handler.OnPress(pressed, event); });
}

void SendClick(const Handle<SceneObject>& object, const PointerEvent& event) {
  if (object) WidgetInput::onClick.Emit(*object);
  Deliver(object, [&](PointerHandler& handler) { handler.OnClick(event); });
}

// The frontmost widget of all screens at `pixel` that stops the pointer and that `counts`.
const Widget* FrontWidget(Vec2 pixel, FunctionRef<bool(const Widget&)> counts) {
  const auto accept = [&](const Widget& widget) { return StopsPointer(widget) && counts(widget); };
  const Widget* front = nullptr;
  float frontOrder = 0;
  for (WidgetRoot* root : WidgetRoot::all()) {
    if (!root->camera || !root->camera->running()) continue;
    if (front && root->camera->order < frontOrder) continue;
    if (const Widget* hit = root->WidgetAt(pixel, accept)) {
      front = hit;
      frontOrder = root->camera->order;
    }
  }
  return front;
}

// Every object at `pixel` that takes the pointer, or would if those in front of it were not there.
std::vector<Handle<SceneObject>> ObjectsAt(Vec2 pixel) {
  std::vector<Handle<SceneObject>> found;
  FrontWidget(pixel, [&](const Widget& widget) {
    found.emplace_back(&widget.object());
    return false;
  });
  return found;
}

// Whether the user could get at some of a control with the pointer, if need be after scrolling.
bool IsReachable(const PointerHandler& handler) {
  const Widget* widget = handler.object().GetComponent<Widget>();
  if (!handler.running() || !widget || !widget->panel()) return false;
  const SceneObject* target = &handler.object();
  Rect area = widget->screenRect();
  for (const Panel* panel = widget->panel(); panel; panel = panel->panel()) {
    if (panel->alpha() <= 0) return false;
    if (!panel->clip && panel->panel()) continue;
    area = Intersection(area, panel->screenRect());
    if (area.width > 1 && area.height > 1) continue;
    // It is out of view, so the view stands for it; but nothing scrolls the screen itself.
    if (!panel->panel()) return false;
    target = &panel->object();
    area = panel->screenRect();
  }
  const Rect inner = Rect::Between(area.min() + 0.5F, area.max() - 0.5F);
  const Widget* front = FrontWidget(area.center(), [&](const Widget& other) {
    return other.object().IsWithin(*target) || Encloses(other.screenRect(), inner);
  });
  return front && front->object().IsWithin(*target);
}

void RevealInScrollView(const SceneObject& object) {
  ScrollView* view = object.GetComponentAbove<ScrollView>();
  const std::optional<Rect> bounds = WidgetBounds(object);
  if (view && bounds) view->Reveal(RelativeTransform(object, &view->object()).Bounds(*bounds));
}

// To the next reachable control in the order of the hierarchy.
void MoveFocus(bool backwards) {
  std::vector<PointerHandler*> order;
  for (const WidgetRoot* root : WidgetRoot::all())
    for (PointerHandler* handler : root->object().GetComponentsInTree<PointerHandler>())
      if (handler->takesFocus()) order.push_back(handler);
  if (backwards) std::reverse(order.begin(), order.end());
  if (const auto now = std::find(order.begin(), order.end(), WidgetInput::focus());
      now != order.end())
    std::rotate(order.begin(), now + 1, order.end());
  const auto next =
      std::find_if(order.begin(), order.end(), [](auto* h) { return IsReachable(*h); });
  if (next == order.end()) return;
  RevealInScrollView((*next)->object());
  WidgetInput::SetFocus(*next);
}

void OnKeyboard(const InputEvent& event) {
  PointerHandler* focus = WidgetInput::focus();
  if (focus && !focus->takesFocus()) return focus->OnKey(event);
  if (event.kind == InputEvent::Kind::KeyDown && event.key == Key::Tab)
    return MoveFocus(event.modifiers.shift);
  if (focus) IsReachable(*focus) ? focus->OnKey(event) : WidgetInput::SetFocus(nullptr);
}

// Follows the pointer from event to event.
class Pointer {
 public:
  Vec2 position() const { return event_.position; }
  SceneObject* hovered() const { return hovered_.get(); }

  void Follow(const InputEvent& input) {
    seen_ = true;
    event_.delta = input.position - std::exchange(event_.position, input.position);
    event_.shift = Input::IsHeld(Key::Shift);
    UpdateHover();
    if (event_.delta != Vec2(0)) Move();
    if (input.kind == InputEvent::Kind::Wheel) Wheel(input.wheel);
    if (input.button != PointerButton::Left) return;
    if (input.kind == InputEvent::Kind::PointerDown) Press(input.time);
    if (input.kind == InputEvent::Kind::PointerUp) Release();
  }

  // Widgets also come and go under a pointer that rests.
  void UpdateHover() {
    SceneObject* now = seen_ ? WidgetInput::ObjectAt(position()) : nullptr;
    if (now == hovered()) return;
    Deliver(std::exchange(hovered_, now), [](PointerHandler& handler) { handler.OnHover(false); });
    Deliver(hovered_, [](PointerHandler& handler) { handler.OnHover(true); });
  }

 private:
  // `time` is when the user pressed, which is before this frame when the last one took long, for
  // instance to save what the first click of a double click asked for.
  void Press(double time) {
    Release();
    const bool again = time - pressTime_ < kDoubleClickSeconds &&
                       glm::distance(position(), event_.pressPosition) < kClickSlip;
    event_.clickCount = again ? event_.clickCount % 3 + 1 : 1;
    event_.laterClick = again;
    event_.pressPosition = position();
    pressTime_ = time;
    slipped_ = false;
    // The later clicks of a double or triple click, and any that follow them at once, belong to
    // what took the first. When that has gone, such as a pop-up that the first click closed, they
    // must not act on what lay beneath.
    if (!again) {
      firstPressed_ = hovered_;
      beneath_ = ObjectsAt(position());
    } else if (hovered_ != firstPressed_ &&
               std::any_of(beneath_.begin(), beneath_.end(),
                           [&](auto& lay) { return lay == hovered_; })) {
      return;
    }
    pressed_ = hovered_;
    const PointerHandler* focus = WidgetInput::focus();
    if (focus && focus->takesFocus() && &focus->object() != hovered())
      WidgetInput::SetFocus(nullptr);
    SendPress(pressed_, true, event_);
  }

  void Move() {
    WidgetInput::onPointerMove.Emit(event_.delta);
    // A scroll view goes on with its drag when the row that was pressed is destroyed.
    if (!pressed_ && !dragged_) return;
    slipped_ = slipped_ || glm::distance(position(), event_.pressPosition) >= kClickSlip;
    if (!dragged_) {
      // The pressed object itself may have every move; one above it must wait for a real drag.
      SceneObject* taker = FindDragTaker();
      if (!taker || (taker != pressed_.get() && !slipped_)) return;
      dragged_ = taker;
      StartDrag();
    }
    if (dragged_) WidgetInput::onDrag.Emit(*dragged_, event_.delta);
    Deliver(dragged_, [&](PointerHandler& handler) {
      if (handler.takesDrag()) handler.OnDrag(event_);
    });
  }

  void StartDrag() {
    Deliver(dragged_, [&](PointerHandler& handler) {
      if (!handler.takesDrag()) return;
      draggers_.emplace_back(handler);
      handler.OnDragStart(event_);
    });
  }

  // Also for those that have been switched off meanwhile, or they would stay in mid-drag for good.
  void EndDrag() {
    dragged_ = nullptr;
    for (const Handle<PointerHandler>& handler : std::exchange(draggers_, {}))
      if (handler) Guarded([&] { handler->OnDragEnd(event_); });
  }

  void Release() {
    const Handle<SceneObject> pressed = std::exchange(pressed_, nullptr);
    const bool carried = dragged_ && slipped_;
    EndDrag();
    const bool clicked = pressed && !carried && pressed == hovered_;
    SendPress(pressed, false, event_);
    if (clicked) SendClick(pressed, event_);
  }

  void Wheel(float notches) const {
    for (const SceneObject* object = hovered(); object; object = object->parent())
      for (PointerHandler* handler : HandlersOf(object))
        if (handler->OnWheel(notches)) return;
  }

  SceneObject* FindDragTaker() const {
    for (SceneObject* object = pressed_.get(); object; object = object->parent())
      for (const PointerHandler* handler : HandlersOf(object))
        if (handler->takesDrag()) return object;
    return nullptr;
  }

  PointerEvent event_;
  Handle<SceneObject> hovered_, pressed_, dragged_;
  // What took the first click of the latest double or triple click, and all that lay beneath it.
  Handle<SceneObject> firstPressed_;
  std::vector<Handle<SceneObject>> beneath_;
  // Those that have been told of the drag's start.
  std::vector<Handle<PointerHandler>> draggers_;
  double pressTime_ = -kDoubleClickSeconds;
  bool seen_ = false;
  bool slipped_ = false;
};

Pointer pointer;
Handle<PointerHandler> focused;

void DeliverEvents() {
  // A copy, because a list that is resized fills its rows, which may open or close a screen.
  const std::span<WidgetRoot* const> roots = WidgetRoot::all();
  for (WidgetRoot* root : std::vector(roots.begin(), roots.end())) root->FitToWindow();
  if (focused && !focused->running()) WidgetInput::SetFocus(nullptr);
  for (const InputEvent& event : Input::events()) {
    using enum InputEvent::Kind;
    const bool ofPointer = event.kind == PointerMove || event.kind == PointerDown ||
                           event.kind == PointerUp || event.kind == Wheel;
    Guarded([&] { ofPointer ? pointer.Follow(event) : OnKeyboard(event); });
  }
  pointer.UpdateHover();
}

const FrameSystem kDeliverEvents(Phase::Input, DeliverEvents);

}  // namespace

ENGINE_DESCRIBE(PointerHandler) {}

Vec2 WidgetInput::pointerPosition() { return pointer.position(); }
SceneObject* WidgetInput::hovered() { return pointer.hovered(); }
PointerHandler* WidgetInput::focus() { return focused.get(); }

SceneObject* WidgetInput::ObjectAt(Vec2 pixel, const SceneObject* ignored) {
  const Widget* front = FrontWidget(
      pixel, [&](const Widget& widget) { return !ignored || !widget.object().IsWithin(*ignored); });
  return front ? &front->object() : nullptr;
}

void WidgetInput::Activate(SceneObject& object) {
  const Vec2 middle = object.RequireComponent<Widget>().screenRect().center();
  const PointerEvent event{.position = middle, .pressPosition = middle};
  SendPress(object, true, event);
  SendPress(object, false, event);
  SendClick(object, event);
}

void WidgetInput::SetFocus(PointerHandler* handler) {
  if (handler == focus()) return;
  if (const Handle<PointerHandler> former = std::exchange(focused, handler)) former->OnFocus(false);
  if (handler) handler->OnFocus(true);
}

}  // namespace engine
