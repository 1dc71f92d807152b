// A widget that shows text.
#pragma once

#include <string>

#include "platform/base/enum_names.h"
#include "platform/base/signal.h"
#include "platform/ui/text/text_layout.h"
#include "platform/ui/widget.h"

namespace engine {

enum class TextAlign { Left, Centre, Right };
ENGINE_ENUM(TextAlign, Left, Centre, Right)

enum class VerticalAlign { Top, Middle, Bottom };
ENGINE_ENUM(VerticalAlign, Top, Middle, Bottom)

// What a label does about the size of its text.
enum class Overflow {
  Wrap,        ///< Wraps, and ends with "…" at the last line that fits.
  Ellipsis,    ///< Does not wrap, and ends a line that is too long with "…".
  Clip,        ///< Does not wrap, and is cut off at the label's edges.
  Shrink,      ///< Wraps, in the largest size up to fontSize at which all of it fits.
  GrowHeight,  ///< Wraps, and the label takes the height of the text.
  GrowBoth,    ///< Does not wrap, and the label takes the size of the text.
};
ENGINE_ENUM(Overflow, Wrap, Ellipsis, Clip, Shrink, GrowHeight, GrowBoth)

// How a TextInput has its label show the text. Indices count characters.
struct TextEditing {
  bool multiline = false;
  // Shows a dot for each character.
  bool secret = false;
  // While the input has the focus. The label scrolls to keep it in view.
  std::optional<std::size_t> caret;
  bool caretLit = false;
  TextRange selection;
  // The input method's uncommitted text, shown underlined at the caret.
  std::u32string composition;
};

class Label : public Widget {
  ENGINE_CLASS(Label, Widget)

 public:
  // As it was given, mark-up included.
  const std::string& text() const { return text_; }
  void SetText(std::string text);
  Signal<> onTextChange;

  // In units.
  float fontSize() const { return fontSize_; }
  void SetFontSize(float size);
  bool bold() const { return bold_; }
  void SetBold(bool bold);
  // Extra room between lines, in units.
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing);

  TextAlign align() const { return align_; }
  void SetAlign(TextAlign align);
  VerticalAlign verticalAlign() const { return verticalAlign_; }
  void SetVerticalAlign(VerticalAlign align);
  Overflow overflow() const { return overflow_; }
  void SetOverflow(Overflow overflow);

  // Whether "[url=ADDRESS]words[/url]" shows as a link. Off, so that data shows as it is.
  bool markUp() const { return markUp_; }
  void SetMarkUp(bool markUp);
  // The colour of a thin edge around the characters; transparent for none.
  Color outline() const { return outline_; }
  void SetOutline(Color outline);

  // The characters as they show, in their lines.
  const TextLayout& layout();
  // The room that they take, in units.
  Vec2 textSize();

  void SetEditing(std::optional<TextEditing> editing);
  // The caret position nearest to a point of the label's own space, and the way back.
  std::size_t IndexAt(Vec2 point);
  Rect CaretRect(std::size_t index);

 protected:
  void OnEnable() override;
  void Paint(Painter& painter) override;
  void OnResized() override;

 private:
  template <class T>
  void Change(T& member, T value);
  void Reflow();

  std::u32string ShownText();
  TextLayout LayOut();
  float LineHeight(const TextLayout& layout) const;
  float TextHeight(const TextLayout& layout) const;
  // The bottom left corner of a line.
  Vec2 LineOrigin(std::size_t line);
  // The part of `line` that `range` covers.
  Rect RangeRect(std::size_t line, TextRange range);
  void ScrollToCaret();
  void PaintLine(Painter& painter, std::size_t line);

  std::string text_;
  float fontSize_ = 15;
  float lineSpacing_ = 0;
  bool bold_ = false;
  bool markUp_ = false;
  TextAlign align_ = TextAlign::Centre;
  VerticalAlign verticalAlign_ = VerticalAlign::Middle;
  Overflow overflow_ = Overflow::Wrap;
  Color outline_ = Color::Clear();

  // Made when it is first needed, so that labels out of view cost nothing.
  std::optional<TextLayout> layout_;
  std::vector<TextRange> links_;
  std::unique_ptr<TextEditing> editing_;
  Vec2 scroll_{0};
};

}  // namespace engine
