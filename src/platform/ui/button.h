// A control that answers the pointer with a change of shade, and can be pressed from the keyboard.
#pragma once

#include "platform/base/signal.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/widget.h"

namespace engine {

// A PointerListener on the same object hears its presses and clicks too, the keyboard's included.
class Button : public PointerHandler {
  ENGINE_CLASS(Button, PointerHandler)

 public:
  // The widget that shows the state; by default the one on this object.
  Handle<Widget> target;
  Signal<> onClick;

  // Off, the button is dimmed and its object gets no pointer events, but still stops the pointer.
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);

  void OnHover(bool over) override;
  void OnPress(bool pressed, const PointerEvent&) override;
  void OnClick(const PointerEvent&) override;
  bool takesDrag() const override { return false; }
  bool takesFocus() const override { return interactable_; }
  void OnFocus(bool focused) override;
  void OnKey(const InputEvent& event) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void LetGo();
  void DimParts();
  void ShowState();

  bool interactable_ = true;
  bool dimmed_ = false;
  bool hovered_ = false;
  bool pressed_ = false;
  bool focused_ = false;
};

}  // namespace engine
