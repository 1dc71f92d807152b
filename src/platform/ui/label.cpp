/*
 * Lays out a label's text on demand and paints the part of it that is in view. Setters drop the
 * cached layout through Reflow; the next call of layout() decodes the text, wraps, shrinks or
 * abbreviates it, and scrolls to the caret if there is one. Painting, hit testing and caret
 * placement then all measure from LineOrigin, so they agree on alignment and scrolling. While
 * editing_ is set, the overflow modes give way to a scrolling view.
 */
#include "platform/ui/label.h"

#include <algorithm>
#include <cmath>

#include "platform/base/describe.h"
#include "platform/base/text.h"
#include "platform/ui/painter.h"
#include "platform/ui/text/font.h"

namespace engine {
namespace {

constexpr Color kLinkColor{0.44F, 0.66F, 1, 1};
constexpr Color kSelectionColor{0.25F, 0.5F, 0.94F, 0.55F};
constexpr float kSmallestShrink = 6;

// Draws one line's glyphs at the size that they have on the screen, so that they stay sharp.
class GlyphPen {
 public:
  GlyphPen(Painter& painter, float fontSize, bool bold, Vec2 baseLine)
      : painter_(painter), bold_(bold), origin_(painter.Snap(baseLine)) {
    const float wanted = fontSize * painter.pixelsPerUnit();
    // At 15 units and 2 pixels per unit the glyph is made 30 pixels high and a texel is 0.5 units.
    // Above kMaxPixelSize the largest glyph is stretched instead, by a larger texel.
    pixelSize_ = std::clamp(RoundToInt(wanted), 1, GlyphKey::kMaxPixelSize);
    texel_ = wanted > GlyphKey::kMaxPixelSize ? fontSize / GlyphKey::kMaxPixelSize
                                              : 1 / painter.pixelsPerUnit();
  }

  // `x` is in units along the line, `shift` in pixels.
  void Draw(char32_t character, float x, Color color, Vec2 shift = Vec2(0)) const {
    if (character <= U' ') return;
    // Counts fractions of a pixel: whole pixels move the quad, and the remainder picks a glyph
    // drawn with that offset. If kPhases were 4, 2.75 pixels would give 11 steps, which is pixel 2
    // and phase 3. Negative places are raised to 0 to keep the remainder valid.
    const int steps = std::max(0, RoundToInt(x / texel_ * GlyphKey::kPhases));
    const Glyph glyph = Font::Get().Find({character, pixelSize_, steps % GlyphKey::kPhases, bold_});
    const Vec2 corner =
        origin_ + (Vec2(steps / GlyphKey::kPhases, 0) + glyph.offset + shift) * texel_;
    painter_.AddGlyph(Rect::Between(corner, corner + glyph.area.size() * texel_), glyph.area,
                      color);
  }

 private:
  Painter& painter_;
  bool bold_;
  Vec2 origin_;
  int pixelSize_;
  // Units for a pixel of the glyph texture.
  float texel_;
};

// Where the uncommitted text shows, with the caret at its end; nothing without a caret.
std::optional<TextRange> Composed(const TextEditing* editing) {
  const std::optional<std::size_t> caret = editing ? editing->caret : std::nullopt;
  if (!caret) return std::nullopt;
  // Indices are those of the text with the composition already inserted. Without a composition the
  // range is empty, and its end is still the caret.
  return TextRange{*caret, *caret + editing->composition.size()};
}

// Where a caret position of `whole` is in its abbreviation, which has the same lines, but shorter,
// and each ended by a line break.
std::size_t IndexIn(const TextLayout& abbreviated, const TextLayout& whole, std::size_t index) {
  // A position on a dropped line becomes the end of the text, and one in the cut part of a line
  // becomes the end of that line. If a line starts at 10 in the whole and at 11 here, index 13
  // becomes 14.
  const std::size_t line = whole.LineOf(index);
  if (line >= abbreviated.lines().size()) return abbreviated.text().size();
  const TextRange kept = abbreviated.lines()[line].range;
  return std::min(kept.begin + index - whole.lines()[line].range.begin, kept.end);
}

// `links` are in the order of the text.
bool IsLinked(const std::vector<TextRange>& links, std::size_t index) {
  // Finds the first link that ends after index by binary search, which needs the links sorted and
  // not overlapping.
  const auto link = std::partition_point(links.begin(), links.end(),
                                         [&](TextRange each) { return each.end <= index; });
  return link != links.end() && link->Contains(index);
}

// A text can be far longer than what shows of it, and only that much is built. The margin is for
// glyphs that reach beyond their place.
Rect WorthPainting(const Painter& painter, const TextLayout& text) {
  const Rect visible = painter.visibleArea();
  const float margin = 2 * text.fontSize();
  return Rect::Between(visible.min() - margin, visible.max() + margin);
}

// 0, 0.5 or 1: the share of the spare room that comes before the text.
template <class Align>
float Share(Align align) {
  // Relies on the enumerators standing in the order start, middle, end, with values 0, 1 and 2.
  return static_cast<float>(align) / 2;
}

}  // namespace

ENGINE_DESCRIBE(Label) {
  type.Property("text", &Label::text, &Label::SetText);
  type.Property("fontSize", &Label::fontSize, &Label::SetFontSize);
  type.Property("bold", &Label::bold, &Label::SetBold);
  type.Property("lineSpacing", &Label::lineSpacing, &Label::SetLineSpacing);
  type.Property("align", &Label::align, &Label::SetAlign);
  type.Property("verticalAlign", &Label::verticalAlign, &Label::SetVerticalAlign);
  type.Property("overflow", &Label::overflow, &Label::SetOverflow);
  type.Property("markUp", &Label::markUp, &Label::SetMarkUp);
  type.Property("outline", &Label::outline, &Label::SetOutline);
}

template <class T>
void Label::Change(T& member, T value) {
  if (member == value) return;
  member = std::move(value);
  Reflow();
}

void Label::SetText(std::string text) {
  // Tested here as well as in Change, so that the signal stays silent for an equal text. It is
  // emitted after the reflow, so listeners can already measure the new text.
  if (text == text_) return;
  Change(text_, std::move(text));
  onTextChange.Emit();
}

// The order of the arguments matters for NaN: min passes it on and max then yields 1, where
// std::clamp would return NaN.
void Label::SetFontSize(float size) { Change(fontSize_, std::max(1.0F, std::min(size, 1000.0F))); }
void Label::SetBold(bool bold) { Change(bold_, bold); }
void Label::SetLineSpacing(float spacing) { Change(lineSpacing_, spacing); }
void Label::SetAlign(TextAlign align) { Change(align_, align); }
void Label::SetVerticalAlign(VerticalAlign align) { Change(verticalAlign_, align); }
void Label::SetOverflow(Overflow overflow) { Change(overflow_, overflow); }
void Label::SetMarkUp(bool markUp) { Change(markUp_, markUp); }
void Label::SetOutline(Color outline) { Change(outline_, outline); }

void Label::SetEditing(std::optional<TextEditing> editing) {
  editing_ = editing ? std::make_unique<TextEditing>(std::move(*editing)) : nullptr;
  Reflow();
}

void Label::OnEnable() {
  Widget::OnEnable();
  Reflow();
}

void Label::OnResized() { Reflow(); }

// Must follow every change that affects the text's look or room. Growing labels measure themselves
// at once, which makes their layout even when out of view; the others wait until layout() is
// called. An edited label keeps its size and scrolls.
void Label::Reflow() {
  layout_.reset();
  Repaint();
  if (!running() || editing_) return;
  if (overflow_ == Overflow::GrowHeight) SetSize({width(), std::ceil(textSize().y)});
  if (overflow_ == Overflow::GrowBoth) SetSize(glm::ceil(textSize()));
}

const TextLayout& Label::layout() {
  if (layout_) return *layout_;
  // The layout has to be stored before scrolling, because ScrollToCaret calls layout() again
  // through CaretRect and would otherwise recurse without end.
  const TextLayout& made = layout_.emplace(LayOut());
  ScrollToCaret();
  return made;
}

Vec2 Label::textSize() { return {layout().width(), TextHeight(layout())}; }

// Also refills links_, so it must run before anything uses them for the new layout. During editing
// mark-up shows as typed, with no links.
std::u32string Label::ShownText() {
  std::u32string text = DecodeUtf8(text_);
  links_.clear();
  if (!editing_) {
    if (markUp_) links_ = StripLinks(text);
    return text;
  }
  // The composition goes in before the dots, so a secret field hides it too. The replacements
  // below swap one character for one, which keeps caret and selection indices valid.
  if (const std::optional<TextRange> composed = Composed(editing_.get()))
    text.insert(std::min(composed->begin, text.size()), editing_->composition);
  if (editing_->secret) text.assign(text.size(), U'•');
  if (!editing_->multiline) std::replace(text.begin(), text.end(), U'\n', U'¶');
  return text;
}

TextLayout Label::LayOut() {
  const std::u32string text = ShownText();
  if (editing_) return {text, fontSize_, editing_->multiline ? width() : TextLayout::kUnlimited};

  const bool wraps = overflow_ == Overflow::Wrap || overflow_ == Overflow::Shrink ||
                     overflow_ == Overflow::GrowHeight;
  TextLayout layout(text, fontSize_, wraps ? width() : TextLayout::kUnlimited);
  // Tries one unit less at a time until the text fits or the size is 6 or below, so a very long
  // text can still stick out. From 15 the sizes tried are 14, 13 and so on down to 6.
  while (overflow_ == Overflow::Shrink && TextHeight(layout) > height() &&
         layout.fontSize() > kSmallestShrink)
    layout = TextLayout(text, layout.fontSize() - 1, width());
  if (overflow_ != Overflow::Wrap && overflow_ != Overflow::Ellipsis) return layout;

  // The blank above and below the characters of a line may stick out.
  const float room = height() + lineSpacing_ + (Font::kLineHeight - 1) * fontSize_;
  // Suppose kLineHeight were 1.2: at size 10 without spacing a line takes 12, and a label 46 high
  // has room for 48, hence four lines. One line is kept however low the label is.
  TextLayout shown =
      layout.Abbreviated(width(), std::max(1, FloorToInt(room / LineHeight(layout))));
  // Links were found in the whole text, while painting uses indices of the abbreviated one.
  for (TextRange& link : links_)
    link = {IndexIn(shown, layout, link.begin), IndexIn(shown, layout, link.end)};
  return shown;
}

float Label::LineHeight(const TextLayout& layout) const {
  return layout.fontSize() * Font::kLineHeight + lineSpacing_;
}

float Label::TextHeight(const TextLayout& layout) const {
  // The last line has no spacing after it: three lines have two gaps.
  return static_cast<float>(layout.lines().size()) * LineHeight(layout) - lineSpacing_;
}

Vec2 Label::LineOrigin(std::size_t line) {
  const TextLayout& text = layout();
  // Spare room is negative when the text is larger than the label; a centred text then sticks out
  // equally at both sides. A line of 60 in a width of 100 leaves 40, so centred it starts at 20.
  Vec2 spare = size() - Vec2(text.lines().at(line).width, TextHeight(text));
  // A text that scrolls starts at the top left, however it is aligned.
  if (editing_) spare = glm::max(spare, Vec2(0, editing_->multiline ? 0 : spare.y));
  const float top = rect().max().y - spare.y * Share(verticalAlign_);
  // y runs up, so later lines lie lower. The spacing is added back because it belongs below the
  // line, not inside it.
  return Vec2(rect().x + spare.x * Share(align_),
              top - static_cast<float>(line + 1) * LineHeight(text) + lineSpacing_) -
         scroll_;
}

Rect Label::RangeRect(std::size_t line, TextRange range) {
  const Vec2 origin = LineOrigin(line);
  const TextLayout& text = layout();
  return Rect::Between(origin + Vec2(text.X(line, range.begin), 0),
                       origin + Vec2(text.X(line, range.end), text.fontSize() * Font::kLineHeight));
}

Rect Label::CaretRect(std::size_t index) {
  Rect caret = RangeRect(layout().LineOf(index), {index, index});
  // An empty range has no width, so the caret gets one unit, which ScrollToCaret also reserves at
  // the end of the text.
  caret.width = 1;
  return caret;
}

std::size_t Label::IndexAt(Vec2 point) {
  const TextLayout& text = layout();
  // Measures down from the top of the text, plus one spacing, so a point in the gap between two
  // lines counts for the lower one. Points above or below the text go to the first or last line.
  const float below = LineOrigin(0).y + LineHeight(text) - point.y;
  const int lastLine = static_cast<int>(text.lines().size()) - 1;
  const std::size_t line = std::clamp(FloorToInt(below / LineHeight(text)), 0, lastLine);
  // x is measured from the found line's own start, since alignment can give each line another one.
  return text.IndexAt(line, point.x - LineOrigin(line).x);
}

void Label::ScrollToCaret() {
  const std::optional<TextRange> composed = Composed(editing_.get());
  if (!composed) {
    scroll_ = Vec2(0);
    return;
  }
  // This rectangle already includes the present scroll, so only what sticks out is added. A caret
  // 5 units past the right edge raises scroll_.x by 5, which moves the text left by 5; a caret in
  // view moves nothing.
  const Rect caret = CaretRect(composed->end);
  scroll_ +=
      glm::max(caret.max() - rect().max(), 0.0F) + glm::min(caret.min() - rect().min(), 0.0F);
  const Vec2 excess = glm::max(textSize() + Vec2(caret.width, 0) - size(), 0.0F);
  // Keeps the view from passing the ends of the text, also after a deletion. Several lines scroll
  // vertically with values below zero, because moving the text up means subtracting a negative y:
  // a text 100 high in a label of 60 allows -40 to 0.
  scroll_ = editing_->multiline ? Vec2(0, std::clamp(scroll_.y, -excess.y, 0.0F))
                                : Vec2(std::clamp(scroll_.x, 0.0F, excess.x), 0);
}

void Label::Paint(Painter& painter) {
  // An empty text is still painted during editing, for its caret and composition.
  if (text_.empty() && !editing_) return;
  painter.UseText();
  painter.SnapQuads();
  // The margin leaves room for a caret at either end.
  if (editing_ || overflow_ == Overflow::Clip)
    painter.ClipTo(Rect::Between(rect().min() - Vec2(1, 0), rect().max() + Vec2(1, 0)));

  // A whole number of pixels, and at least one, in units. At 1.5 pixels per unit that is 2 pixels,
  // or 1.33 units.
  const float stroke =
      std::max(1.0F, std::round(painter.pixelsPerUnit())) / painter.pixelsPerUnit();
  const std::optional<TextRange> composed = Composed(editing_.get());
  const auto underline = [&](std::size_t line, TextRange range, Color color) {
    const Rect words = RangeRect(line, range);
    painter.AddSolid({words.x, words.y, words.width, stroke}, color);
  };
  const Rect area = WorthPainting(painter, layout());
  for (std::size_t line = 0; line < layout().lines().size(); ++line) {
    // y is the bottom of the line; the margin in area keeps lines that are partly in view.
    if (const float y = LineOrigin(line).y; y < area.y || y > area.max().y) continue;
    // Added before the glyphs so that it lies behind them.
    if (editing_) painter.AddSolid(RangeRect(line, editing_->selection), kSelectionColor);
    PaintLine(painter, line);
    for (const TextRange& link : links_) underline(line, link, kLinkColor.WithAlpha(alpha()));
    if (composed) underline(line, *composed, color());
  }
  if (composed && editing_->caretLit) {
    const Rect caret = CaretRect(composed->end);
    painter.AddSolid({caret.x, caret.y + 1, stroke, caret.height - 2}, color());
  }
}

void Label::PaintLine(Painter& painter, std::size_t line) {
  const TextLayout& text = layout();
  const Vec2 origin = LineOrigin(line);
  const Rect area = WorthPainting(painter, text);
  // Limits the work to the characters near the visible area, as a single line can be very long.
  // IndexAt gives a caret position, so one more character is taken in, up to the end of the line.
  const TextRange range{
      text.IndexAt(line, area.x - origin.x),
      std::min(text.IndexAt(line, area.max().x - origin.x) + 1, text.lines()[line].range.end)};
  // Lifts the pen from the bottom of the line to its base line.
  const float descent = text.fontSize() * (Font::kLineHeight - Font::kBaseLine);
  const GlyphPen pen(painter, text.fontSize(), bold_, origin + Vec2(0, descent));

  if (outline_.a > 0) {
    const Color edge = outline_.WithAlpha(outline_.a * alpha());
    // The edge is the text drawn four times, one glyph pixel off in each direction. It is finished
    // for the whole range before any ink, so that no character's edge covers its neighbour.
    for (const Vec2 shift : {Vec2(-1, 0), Vec2(1, 0), Vec2(0, -1), Vec2(0, 1)})
      for (std::size_t i = range.begin; i < range.end; ++i)
        pen.Draw(text.text()[i], text.X(line, i), edge, shift);
  }
  for (std::size_t i = range.begin; i < range.end; ++i) {
    const Color ink = IsLinked(links_, i) ? kLinkColor.WithAlpha(alpha()) : color();
    pen.Draw(text.text()[i], text.X(line, i), ink);
  }
}

}  // namespace engine
