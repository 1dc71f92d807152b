// Breaks a text into lines and says where each character stands. Lengths are in units, x runs right
// from the start of a line, and an index counts characters.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <vector>

namespace engine {

struct TextRange {
  std::size_t begin = 0;
  std::size_t end = 0;

  bool empty() const { return begin == end; }
  std::size_t size() const { return end - begin; }
  bool Contains(std::size_t index) const { return index >= begin && index < end; }
};

// Takes "[url=ADDRESS]" and "[/url]" out of `text` and returns the ranges that they enclosed.
std::vector<TextRange> StripLinks(std::u32string& text);

class TextLayout {
 public:
  static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

  struct Line {
    // Without the line break that ends it.
    TextRange range;
    // Without the blanks at which it was wrapped.
    float width = 0;
  };

  // One empty line.
  TextLayout() = default;
  // Lines end at "\n", and where they would be wider than `wrapWidth`.
  TextLayout(std::u32string text, float fontSize, float wrapWidth = kUnlimited);

  const std::u32string& text() const { return text_; }
  float fontSize() const { return fontSize_; }
  // Never empty.
  const std::vector<Line>& lines() const { return lines_; }
  // Of the widest line.
  float width() const;

  // The line of the caret position before character `index`.
  std::size_t LineOf(std::size_t index) const;
  // Where caret position `index` stands on `line`.
  float X(std::size_t line, std::size_t index) const;
  // The caret position on `line` that is nearest to `x`.
  std::size_t IndexAt(std::size_t line, float x) const;

  // This text cut to `maxLines` lines of at most `maxWidth`, with "…" where something is left out.
  TextLayout Abbreviated(float maxWidth, std::size_t maxLines) const;

 private:
  void AddLines(TextRange paragraph, float wrapWidth);
  std::size_t WrapPosition(TextRange rest, float wrapWidth) const;
  float Width(TextRange range) const { return pen_[range.end] - pen_[range.begin]; }

  std::u32string text_;
  float fontSize_ = 1;
  // The advances summed up to each caret position.
  std::vector<float> pen_{0};
  std::vector<Line> lines_{Line{}};
};

}  // namespace engine
