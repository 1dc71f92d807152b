/*
 * Turns hover, press, focus and key callbacks into flags, and shows the strongest of them as a
 * tint on the target widget. Clicks end in onClick, and Enter and Space go through
 * WidgetInput::Activate.
 */
#include "platform/ui/button.h"

#include "platform/base/describe.h"
#include "platform/system/input.h"
#include "platform/ui/widget_input.h"

namespace engine {
namespace {

constexpr Color kHoverTint{1.18F, 1.18F, 1.18F, 1};
constexpr Color kFocusTint{1.25F, 1.35F, 1.6F, 1};
constexpr Color kPressedTint{0.84F, 0.84F, 0.84F, 1};
constexpr Color kDisabledTint{1, 1, 1, 0.4F};

}  // namespace

ENGINE_DESCRIBE(Button) {
  ENGINE_FIELDS(target);
  type.Property("interactable", &Button::interactable, &Button::SetInteractable);
}

void Button::SetInteractable(bool interactable) {
  // The new value is stored even while the button is not running; OnEnable then catches up by
  // means of dimmed_.
  if (std::exchange(interactable_, interactable) == interactable || !running()) return;
  if (!interactable) LetGo();
  DimParts();
  ShowState();
}

void Button::OnEnable() {
  if (!target) target = object().GetComponent<Widget>();
  // Equal flags mean that the parts are out of step: dimmed though interactable, or the reverse.
  if (dimmed_ == interactable_) DimParts();
  ShowState();
}

void Button::OnDisable() {
  LetGo();
  ShowState();
}

void Button::LetGo() {
  hovered_ = pressed_ = false;
  if (WidgetInput::focus() == this) WidgetInput::SetFocus(nullptr);
}

void Button::OnHover(bool over) {
  hovered_ = over;
  ShowState();
}

void Button::OnPress(bool pressed, const PointerEvent&) {
  pressed_ = pressed;
  ShowState();
}

void Button::OnClick(const PointerEvent&) { onClick.Emit(); }

void Button::OnFocus(bool focused) {
  focused_ = focused;
  ShowState();
}

void Button::OnKey(const InputEvent& event) {
  // Repeats are skipped, so a held key activates once.
  if (event.kind == InputEvent::Kind::KeyDown && !event.repeat &&
      (event.key == Key::Enter || event.key == Key::Space))
    WidgetInput::Activate(object());
}

void Button::DimParts() {
  dimmed_ = !interactable_;
  for (Widget* part : object().GetComponentsInTree<Widget>(Inactive::Include))
    part->SetTint(dimmed_ ? kDisabledTint : Color::White());
}

void Button::ShowState() {
  // Returning here keeps the dimmed tint that DimParts gave a button that is off.
  if (!target || !interactable_) return;
  target->SetTint(pressed_   ? kPressedTint
                  : focused_ ? kFocusTint
                  : hovered_ ? kHoverTint
                             : Color::White());
}

}  // namespace engine
