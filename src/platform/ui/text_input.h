// A field to type in, with caret, selection, clipboard and input method.
#pragma once

#include <string>

#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace engine {

// What the user may type or paste. Code can set any value.
enum class InputFilter { Anything, Integer, Digits };
ENGINE_ENUM(InputFilter, Anything, Integer, Digits)

// The value is the text of `label`, so code may as well read and write that; only onChange then
// stays silent.
class TextInput : public Button {
  ENGINE_CLASS(TextInput, Button)

 public:
  Handle<Label> label;
  // Shown while the value is empty.
  Handle<Label> placeholder;
  // Shown while the input has the focus.
  Handle<Widget> focusMark;
  InputFilter accepts = InputFilter::Anything;
  // In characters; 0 for no limit.
  int maxLength = 0;
  // Whether the text wraps and Enter breaks the line. A single line shows a break as "¶".
  bool multiline = false;
  // Shows dots, and keeps the value off the clipboard.
  bool secret = false;

  // After each change of the value, by the user or by SetValue. A handler may set it again.
  Signal<> onChange;
  // Enter, in a single line.
  Signal<> onSubmit;

  const std::string& value() const { return label->text(); }
  void SetValue(std::string value);

  // Takes the keyboard focus and selects everything.
  void Focus();

  void OnPress(bool pressed, const PointerEvent& event) override;
  bool takesDrag() const override { return true; }
  void OnDrag(const PointerEvent& event) override;
  void OnFocus(bool focused) override;
  void OnKey(const InputEvent& event) override;

 protected:
  void OnEnable() override;

 private:
  bool focused() const;
  TextRange selection() const;
  // Shows the caret, the selection and the placeholder as they now are.
  void Show();
  FrameTask Blink();

  void SelectAll();
  void MoveCaret(std::size_t index, bool extend);
  std::optional<std::size_t> CaretTarget(const InputEvent& key);
  void OnShortcut(const InputEvent& key);
  void Erase(const InputEvent& key);
  // Puts what the filter lets through of `text` in place of the selection.
  void Type(std::string_view text);
  void Replace(TextRange range, const std::u32string& text);

  std::size_t caret_ = 0;
  // The other end of the selection.
  std::size_t mark_ = 0;
  std::u32string composition_;
  bool caretLit_ = false;
  bool blinking_ = false;
  // Keeps the caret lit while the user is at work.
  bool touched_ = false;
};

}  // namespace engine
