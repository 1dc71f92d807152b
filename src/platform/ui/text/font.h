// The system's text font, found through fontconfig, and the texture that holds its drawn glyphs.
#pragma once

#include <memory>

#include "platform/base/math.h"

namespace engine {

class Texture2D;

struct GlyphKey {
  // Glyphs are drawn at this many positions within a pixel, which keeps small text evenly spaced.
  static constexpr int kPhases = 4;
  static constexpr int kMaxPixelSize = 128;

  char32_t character = 0;
  int pixelSize = 1;
  int phase = 0;
  bool bold = false;
};

// In pixels.
struct Glyph {
  // Its place in the glyph texture; empty for a blank.
  Rect area;
  // From the pen on the base line to the bottom left corner.
  Vec2 offset{0};
};

class Font {
 public:
  // Proportions of a line, in font sizes. They centre Chinese and Latin text alike.
  static constexpr float kLineHeight = 1.3F;
  static constexpr float kBaseLine = 1.02F;

  // The middle of an opaque block in the glyph texture, for carets and underlines.
  static constexpr Vec2 kSolidTexel{2, 2};

  // Throws when the system has no font at all.
  static Font& Get();
  ~Font();

  // How far a character moves the pen, in font sizes. It does not depend on the size, so a text
  // breaks in the same places on every screen.
  float Advance(char32_t character);

  // Draws the glyph into the texture on first use.
  Glyph Find(const GlyphKey& key);
  // White, with the coverage in its alpha. It grows upwards, so glyphs keep their places.
  const std::shared_ptr<Texture2D>& texture() const;

  // Forgets all glyphs if the texture has grown large. For use between frames.
  void TrimTexture();
  // Changes whenever the glyphs are forgotten, after which all text has to be built again.
  int generation() const { return generation_; }

 private:
  struct State;
  Font();

  std::unique_ptr<State> state_;
  int generation_ = 0;
};

}  // namespace engine
