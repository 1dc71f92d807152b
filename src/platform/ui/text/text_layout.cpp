/*
 * Breaks text into lines and answers caret questions from running sums. The constructor fills pen_
 * with the summed advances, then AddLines asks WrapPosition for each line's end, so a width is the
 * difference of two entries. X, LineOf and IndexAt read what it left; Abbreviated builds a new
 * layout.
 */
#include "platform/ui/text/text_layout.h"

#include <algorithm>
#include <string_view>

#include "platform/ui/text/font.h"

namespace engine {
namespace {

// Lets a text fit a width that was computed from that very text.
constexpr float kSlack = 0.01F;
constexpr char32_t kEllipsis = U'…';

bool IsOneOf(char32_t character, std::u32string_view set) {
  return set.find(character) != std::u32string_view::npos;
}

// Chinese breaks between any two characters and Latin text between words, but punctuation stays
// with the text that it belongs to.
bool MayBreakBetween(char32_t before, char32_t after) {
  constexpr char32_t kFirstIdeograph = 0x2E80;
  // The two refusals come first, so they win over the ideograph rule: no break is offered before
  // "，" though it follows a Chinese character.
  if (IsOneOf(after, U" ,.;:!?)]，。、；：！？）】》」』”’…")) return false;
  if (IsOneOf(before, U"([（【《「『“‘")) return false;
  return IsOneOf(before, U" \t-/") || before >= kFirstIdeograph || after >= kFirstIdeograph;
}

float Advance(char32_t character) {
  if (character == U'\t') return 4 * Font::Get().Advance(U' ');
  return character < U' ' ? 0 : Font::Get().Advance(character);
}

}  // namespace

std::vector<TextRange> StripLinks(std::u32string& text) {
  constexpr std::u32string_view kOpen = U"[url=";
  constexpr std::u32string_view kClose = U"[/url]";
  std::vector<TextRange> links;
  std::u32string plain;
  std::u32string_view rest = text;
  while (true) {
    const std::size_t open = rest.find(kOpen);
    const std::size_t bracket = rest.find(U']', open);
    if (bracket == rest.npos) break;
    plain += rest.substr(0, open);
    rest.remove_prefix(bracket + 1);
    const std::u32string_view words = rest.substr(0, rest.find(kClose));
    // Ranges count in the stripped text: "a[url=x]bc[/url]d" becomes "abcd" with {1, 3}.
    links.push_back({plain.size(), plain.size() + words.size()});
    plain += words;
    // Without a closing tag the link runs to the end of the text, and the minimum keeps the cut
    // within it.
    rest.remove_prefix(std::min(words.size() + kClose.size(), rest.size()));
  }
  text = std::move(plain += rest);
  return links;
}

// The empty lines_() drops the default empty line, which would otherwise come before the real
// ones.
TextLayout::TextLayout(std::u32string text, float fontSize, float wrapWidth)
    : text_(std::move(text)), fontSize_(fontSize), lines_() {
  pen_.reserve(text_.size() + 1);
  // Each paragraph starts from 0, or the last lines of a long text would lose their precision.
  for (const char32_t character : text_)
    pen_.push_back(character == U'\n' ? 0 : pen_.back() + Advance(character) * fontSize);
  // The <= gives an empty text, or one that ends in a line break, its last empty line.
  for (std::size_t begin = 0; begin <= text_.size();) {
    const std::size_t end = std::min(text_.find(U'\n', begin), text_.size());
    AddLines({begin, end}, wrapWidth);
    begin = end + 1;
  }
}

void TextLayout::AddLines(TextRange paragraph, float wrapWidth) {
  while (true) {
    const TextRange line{paragraph.begin, WrapPosition(paragraph, wrapWidth)};
    if (line.end == paragraph.end) break;
    TextRange inked = line;
    while (!inked.empty() && text_[inked.end - 1] == U' ') --inked.end;
    lines_.push_back({line, Width(inked)});
    paragraph.begin = line.end;
  }
  lines_.push_back({paragraph, Width(paragraph)});
}

std::size_t TextLayout::WrapPosition(TextRange rest, float wrapWidth) const {
  std::size_t lastBreak = rest.begin;
  // Starts at the second character, so each wrapped line takes at least one and AddLines advances
  // even at width 0. With characters 10 wide and a width of 35, "ab cd" overflows at "c" (40) and
  // breaks before it, at 3.
  for (std::size_t i = rest.begin + 1; i < rest.end; ++i) {
    if (MayBreakBetween(text_[i - 1], text_[i])) lastBreak = i;
    if (text_[i] != U' ' && Width({rest.begin, i + 1}) > wrapWidth + kSlack)
      return lastBreak > rest.begin ? lastBreak : i;
  }
  return rest.end;
}

float TextLayout::width() const {
  float widest = 0;
  for (const Line& line : lines_) widest = std::max(widest, line.width);
  return widest;
}

std::size_t TextLayout::LineOf(std::size_t index) const {
  // An index at a wrap belongs to the line that starts there. The first line begins at 0, so the
  // subtraction cannot go below 0.
  const auto next = std::partition_point(
      lines_.begin(), lines_.end(), [&](const Line& line) { return line.range.begin <= index; });
  return static_cast<std::size_t>(next - lines_.begin()) - 1;
}

float TextLayout::X(std::size_t line, std::size_t index) const {
  const TextRange range = lines_.at(line).range;
  return Width({range.begin, std::clamp(index, range.begin, range.end)});
}

std::size_t TextLayout::IndexAt(std::size_t line, float x) const {
  TextRange range = lines_.at(line).range;
  // The end of a wrapped line is the start of the next one.
  if (LineOf(range.end) != line) --range.end;
  // Passes characters whose middle lies left of x: at 10 wide, x = 4 gives 0 and x = 6 gives 1.
  std::size_t index = range.begin;
  while (index < range.end && (X(line, index) + X(line, index + 1)) / 2 < x) ++index;
  return index;
}

TextLayout TextLayout::Abbreviated(float maxWidth, std::size_t maxLines) const {
  if (lines_.size() <= maxLines && width() <= maxWidth + kSlack) return *this;
  const float room = maxWidth - Advance(kEllipsis) * fontSize_;
  const std::size_t count = std::clamp<std::size_t>(maxLines, 1, lines_.size());
  std::u32string kept;
  for (std::size_t i = 0; i < count; ++i) {
    TextRange range = lines_[i].range;
    // The last kept line gets its ellipsis even if it is short, when further lines are dropped.
    const bool cut =
        lines_[i].width > maxWidth + kSlack || (i + 1 == count && count < lines_.size());
    while (cut && !range.empty() && Width(range) > room) --range.end;
    if (i > 0) kept += U'\n';
    kept.append(text_, range.begin, range.size());
    if (cut) kept += kEllipsis;
  }
  // The breaks are now "\n" in the text, so the result needs no wrap width.
  return {std::move(kept), fontSize_};
}

}  // namespace engine
