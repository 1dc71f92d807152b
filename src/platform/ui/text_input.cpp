/*
 * Turns presses, keys and input method events into edits of the label's text. The caret and the
 * mark count characters while the value is UTF-8, so methods decode it before they index. User
 * edits go through Replace, which writes the label, moves the caret and then emits onChange; Show
 * passes the resulting state on to the label, the placeholder and the focus mark.
 */
#include "platform/ui/text_input.h"

#include <algorithm>

#include "platform/base/describe.h"
#include "platform/base/text.h"
#include "platform/system/clipboard.h"
#include "platform/system/input.h"
#include "platform/ui/widget_input.h"

namespace engine {
namespace {

constexpr float kBlinkSeconds = 0.53F;

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// From U+00C0 up, all but CJK punctuation and the full-width forms up to U+FF20 counts as part of
// a word, so a run of Chinese characters is taken as one word.
bool IsWordCharacter(char32_t c) {
  return IsDigit(c) || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || c == U'_' ||
         (c >= 0xC0 && (c < 0x3000 || c > 0x303F) && (c < 0xFF00 || c > 0xFF20));
}

// Skips what is not a word, then the word itself: from 3 in "go on" it passes the blank and
// returns 0.
std::size_t WordStart(const std::u32string& text, std::size_t index) {
  while (index > 0 && !IsWordCharacter(text[index - 1])) --index;
  while (index > 0 && IsWordCharacter(text[index - 1])) --index;
  return index;
}

std::size_t WordEnd(const std::u32string& text, std::size_t index) {
  while (index < text.size() && !IsWordCharacter(text[index])) ++index;
  while (index < text.size() && IsWordCharacter(text[index])) ++index;
  return index;
}

// Text copied from a spreadsheet or a terminal ends with a line break that nobody means.
std::u32string Tidy(std::string_view pasted, bool multiline) {
  std::u32string text = DecodeUtf8(ReplaceAll(pasted, "\r\n", "\n"));
  std::erase_if(text,
                [](char32_t c) { return (c < U' ' && c != U'\n' && c != U'\t') || c == 0x7F; });
  while (!multiline && text.ends_with(U'\n')) text.pop_back();
  return text;
}

}  // namespace

ENGINE_DESCRIBE(TextInput) {
  ENGINE_FIELDS(label, placeholder, focusMark, accepts, maxLength, multiline, secret);
}

void TextInput::OnEnable() {
  Button::OnEnable();
  // A Blink that was cut short would leave this set, and OnFocus would then start none.
  blinking_ = false;
  if (!label) throw Error("text input \"{}\" has no label", object().name());
  label->onTextChange.Set(*this, [this] { Show(); });
  Show();
}

void TextInput::SetValue(std::string value) {
  if (value == label->text()) return;
  // Set before the text, so that the Show that follows the label's change finds the caret at the
  // new end.
  caret_ = mark_ = DecodeUtf8(value).size();
  label->SetText(std::move(value));
  onChange.Emit();
}

void TextInput::Focus() {
  // Not running(): a screen may ask in its OnEnable, which comes before this one's.
  if (!enabled() || !object().activeInScene() || !interactable()) return;
  WidgetInput::SetFocus(this);
  SelectAll();
}

bool TextInput::focused() const { return WidgetInput::focus() == this; }

TextRange TextInput::selection() const {
  return {std::min(caret_, mark_), std::max(caret_, mark_)};
}

void TextInput::Show() {
  const std::size_t length = DecodeUtf8(value()).size();
  // Code may have shortened the label's text directly, so both ends are brought back into it.
  caret_ = std::min(caret_, length);
  mark_ = std::min(mark_, length);

  TextEditing editing{.multiline = multiline, .secret = secret};
  if (focused()) {
    editing.caret = caret_;
    editing.caretLit = caretLit_;
    editing.composition = composition_;
    if (composition_.empty()) editing.selection = selection();
  }
  label->SetEditing(std::move(editing));
  if (placeholder) placeholder->SetEnabled(length == 0 && composition_.empty());
  if (focusMark) focusMark->SetEnabled(focused());
}

void TextInput::OnFocus(bool focused) {
  Button::OnFocus(focused);
  composition_.clear();
  if (!focused) Input::EndTextEntry();
  if (!label) return;
  if (!focused) return Show();
  Input::BeginTextEntry(label->screenRect());
  SelectAll();
  // If the focus left and came back within one wait, the old task still runs and carries on.
  if (!blinking_) StartTask(Blink());
}

FrameTask TextInput::Blink() {
  blinking_ = true;
  while (focused()) {
    // A touch keeps the caret lit for one more period instead of flipping it.
    caretLit_ = std::exchange(touched_, false) || !caretLit_;
    Show();
    co_await Seconds(kBlinkSeconds);
  }
  blinking_ = false;
}

void TextInput::SelectAll() {
  mark_ = 0;
  MoveCaret(DecodeUtf8(value()).size(), true);
}

void TextInput::MoveCaret(std::size_t index, bool extend) {
  caret_ = index;
  if (!extend) mark_ = index;
  caretLit_ = touched_ = true;
  Show();
}

void TextInput::OnPress(bool pressed, const PointerEvent& event) {
  if (!pressed) return;
  // Index and shift are read before SetFocus, as gaining the focus selects everything and makes
  // focused() true. MoveCaret then replaces that selection.
  const std::size_t index = label->IndexAt(label->ScreenToLocal(event.position));
  const bool extend = event.shift && focused();
  WidgetInput::SetFocus(this);
  MoveCaret(index, extend);
  if (event.clickCount < 2) return;
  const std::u32string text = DecodeUtf8(value());
  const std::size_t end = event.clickCount == 2 ? WordEnd(text, caret_) : text.size();
  mark_ = event.clickCount == 2 ? WordStart(text, end) : 0;
  MoveCaret(end, true);
}

void TextInput::OnDrag(const PointerEvent& event) {
  // After a double click the selected word stays, even if the pointer moves.
  if (event.clickCount == 1) MoveCaret(label->IndexAt(label->ScreenToLocal(event.position)), true);
}

void TextInput::OnKey(const InputEvent& event) {
  if (event.kind == InputEvent::Kind::Text) {
    composition_.clear();
    return Type(event.text);
  }
  if (event.kind == InputEvent::Kind::Composition) {
    composition_ = DecodeUtf8(event.text);
    return Show();
  }
  // While it composes, the keys are the input method's.
  if (event.kind != InputEvent::Kind::KeyDown || !composition_.empty()) return;

  if (const auto target = CaretTarget(event)) return MoveCaret(*target, event.modifiers.shift);
  if (event.key == Key::Backspace || event.key == Key::Delete) return Erase(event);
  if (event.key == Key::Enter) return multiline ? Type("\n") : onSubmit.Emit();
  // Control with Alt can be AltGr typing a character, so it is no shortcut.
  if (event.modifiers.control && !event.modifiers.alt) OnShortcut(event);
}

std::optional<std::size_t> TextInput::CaretTarget(const InputEvent& key) {
  const std::u32string text = DecodeUtf8(value());
  const bool far = key.modifiers.control;
  const bool collapses = !selection().empty() && !key.modifiers.shift;
  const Rect caret = label->CaretRect(caret_);
  const Vec2 lineStep(0, caret.height + label->lineSpacing());
  constexpr Vec2 kAcross(1e9F, 0);
  switch (key.key) {
    case Key::Left:
      if (far) return WordStart(text, caret_);
      // Without shift, a selection collapses to its near end instead of the caret moving by one.
      // The minimum keeps 0 from wrapping around.
      return collapses ? selection().begin : caret_ - std::min<std::size_t>(caret_, 1);
    case Key::Right:
      if (far) return WordEnd(text, caret_);
      return collapses ? selection().end : std::min(caret_ + 1, text.size());
    case Key::Home:
      // A point far to the side at the caret's height finds the end of its line.
      return far ? 0 : label->IndexAt(caret.center() - kAcross);
    case Key::End:
      return far ? text.size() : label->IndexAt(caret.center() + kAcross);
    case Key::Up:
      return label->IndexAt(caret.center() + lineStep);
    case Key::Down:
      return label->IndexAt(caret.center() - lineStep);
    default:
      return std::nullopt;
  }
}

void TextInput::OnShortcut(const InputEvent& key) {
  const std::u32string text = DecodeUtf8(value());
  // Without a selection, or in a secret field, C and X leave clipboard and text alone.
  const TextRange range = selection();
  if (key.key == Key::A) {
    SelectAll();
  } else if (key.key == Key::V) {
    Type(Clipboard::text());
  } else if ((key.key == Key::C || key.key == Key::X) && !range.empty() && !secret) {
    Clipboard::SetText(EncodeUtf8(text.substr(range.begin, range.size())));
    if (key.key == Key::X) Replace(range, {});
  }
}

void TextInput::Erase(const InputEvent& key) {
  if (selection().empty()) {
    // Selects up to where the arrow key would go, control included: at 5 in "go on", control and
    // Backspace take "on".
    mark_ = CaretTarget({.key = key.key == Key::Backspace ? Key::Left : Key::Right,
                         .modifiers = key.modifiers})
                .value_or(caret_);
  }
  Replace(selection(), {});
}

void TextInput::Type(std::string_view text) {
  const std::u32string present = DecodeUtf8(value());
  const TextRange range = selection();
  // Under a filter nothing may go in front of a sign, or "-3" could become "5-3"; a selection that
  // covers the sign lifts this.
  const bool beforeSign = range.begin == 0 && present.substr(range.end).starts_with(U'-');
  std::u32string accepted;
  for (const char32_t c : Tidy(text, multiline)) {
    const bool isSign =
        accepts == InputFilter::Integer && c == U'-' && range.begin == 0 && accepted.empty();
    // Selected characters make room: with a limit of 5 and 2 of "hello" selected, the count starts
    // at 5 - 2 + 0 = 3 and lets two more in.
    const bool full =
        maxLength > 0 &&
        std::cmp_greater_equal(present.size() - range.size() + accepted.size(), maxLength);
    if (!full && (accepts == InputFilter::Anything || (!beforeSign && (IsDigit(c) || isSign))))
      accepted += c;
  }
  accepted.empty() ? Show() : Replace(range, accepted);
}

void TextInput::Replace(TextRange range, const std::u32string& text) {
  std::string changed = EncodeUtf8(DecodeUtf8(value()).replace(range.begin, range.size(), text));
  const bool differs = changed != value();
  label->SetText(std::move(changed));
  MoveCaret(range.begin + text.size(), false);
  // Last, since a handler may call SetValue, whose caret MoveCaret would otherwise overwrite.
  if (differs) onChange.Emit();
}

}  // namespace engine
