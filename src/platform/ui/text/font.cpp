/*
 * Measures characters and draws them into one texture, taking each from the first installed font
 * that has it. Advance gives widths in font sizes and needs no drawing; Find rasterises a glyph on
 * first use, packs it into the sheet and caches its place. Those places hold until TrimTexture
 * clears sheet and cache together and raises the generation.
 */
#include "platform/ui/text/font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

#include "platform/base/error.h"
#include "platform/gfx/texture.h"

namespace engine {
namespace {

template <typename T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* value) { Free(value); })>;

// The system's fonts in order of preference. The first has the Chinese and Latin characters; the
// others are opened when a text needs something else.
class FaceList {
 public:
  FaceList() : config_(FcInitLoadConfigAndFonts()) {
    FT_Library library = nullptr;
    if (!config_ || FT_Init_FreeType(&library) != 0) throw Error("the font libraries do not start");
    library_.reset(library);

    const Owned<FcPattern, FcPatternDestroy> wanted(FcNameParse(reinterpret_cast<const FcChar8*>(
        "WenQuanYi Micro Hei,sans-serif:lang=zh-cn:outline=true")));
    FcConfigSubstitute(config_.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultMatch;
    fonts_.reset(FcFontSort(config_.get(), wanted.get(), FcTrue, nullptr, &result));
    if (!fonts_ || fonts_->nfont == 0 || !Open(0))
      throw Error("no usable font is installed; scripts/setup installs one");
  }

  // A character that no font has gets the first one's box.
  FT_Face FaceFor(char32_t character) {
    // The character sets come from fontconfig's patterns, so a font that lacks the character is
    // passed over without opening its file.
    for (int i = 0; i < fonts_->nfont; ++i) {
      FcCharSet* characters = nullptr;
      if (FcPatternGetCharSet(fonts_->fonts[i], FC_CHARSET, 0, &characters) != FcResultMatch ||
          !FcCharSetHasChar(characters, character))
        continue;
      if (FT_Face face = Open(i)) return face;
    }
    return Open(0);
  }

 private:
  FT_Face Open(int index) {
    // The empty entry goes in first, so a file that fails to open or does not scale stays null and
    // is not tried again.
    const auto [entry, isNew] = faces_.try_emplace(index);
    if (!isNew) return entry->second;
    FcChar8* file = nullptr;
    int indexInFile = 0;
    FcPatternGetInteger(fonts_->fonts[index], FC_INDEX, 0, &indexInFile);
    FT_Face face = nullptr;
    if (FcPatternGetString(fonts_->fonts[index], FC_FILE, 0, &file) == FcResultMatch &&
        FT_New_Face(library_.get(), reinterpret_cast<const char*>(file), indexInFile, &face) == 0 &&
        FT_IS_SCALABLE(face))
      entry->second = face;
    return entry->second;
  }

  Owned<FcConfig, FcConfigDestroy> config_;
  Owned<FcFontSet, FcFontSetDestroy> fonts_;
  Owned<FT_LibraryRec_, FT_Done_FreeType> library_;
  // The library owns the faces.
  std::map<int, FT_Face> faces_;
};

// Packs bitmaps into rows of one texture.
class GlyphSheet {
 public:
  GlyphSheet() { Clear(); }

  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  bool isLarge() const { return texture_->height() > kLargeHeight; }

  // The opaque block in the corner is what kSolidTexel points into, and packing starts to its
  // right at x = 4 + 2 = 6.
  void Clear() {
    Image& image = texture_->EditImage() = Image(kWidth, kFirstHeight, kBlank);
    for (int y = 0; y < kSolidSide; ++y)
      for (int x = 0; x < kSolidSide; ++x) image.At(x, y).a = 255;
    texture_->Apply();
    x_ = rowHeight_ = kSolidSide + kGap;
    y_ = 0;
  }

  Rect Add(const FT_Bitmap& bitmap) {
    const int width = static_cast<int>(bitmap.width);
    const int height = static_cast<int>(bitmap.rows);
    // MakeRoom settles x_ and y_, so it has to run before the pixels are written. A blank bitmap
    // or a full sheet gives an empty area.
    if (width == 0 || height == 0 || !MakeRoom(width, height)) return {};
    Image& image = texture_->EditImage();
    for (int y = 0; y < height; ++y) {
      // The bitmap's last row goes to the lowest y, since the image counts upwards.
      const unsigned char* row = bitmap.buffer + std::ptrdiff_t{height - 1 - y} * bitmap.pitch;
      for (int x = 0; x < width; ++x) image.At(x_ + x, y_ + y).a = row[x];
    }
    texture_->Apply();
    const Vec4 area(x_, y_, width, height);
    x_ += width + kGap;
    rowHeight_ = std::max(rowHeight_, height + kGap);
    return {area.x, area.y, area.z, area.w};
  }

 private:
  static constexpr int kWidth = 1024;
  static constexpr int kFirstHeight = 256;
  static constexpr int kLargeHeight = 2048;
  static constexpr int kMaxHeight = 8192;
  static constexpr int kSolidSide = 4;
  static constexpr int kGap = 2;
  static constexpr Pixel kBlank{255, 255, 255, 0};

  bool MakeRoom(int width, int height) {
    if (x_ + width > kWidth) {
      y_ += rowHeight_;
      x_ = rowHeight_ = 0;
    }
    // Tested after the step to a new row, where the glyph would stand. It also bounds the doubling
    // below, which goes from 256 to 8192 at most.
    if (width > kWidth || y_ + height + kGap > kMaxHeight) return false;
    while (y_ + height + kGap > texture_->height()) {
      Image taller(kWidth, texture_->height() * 2, kBlank);
      const auto pixels = texture_->image().pixels();
      std::copy(pixels.begin(), pixels.end(), taller.pixels().begin());
      texture_->EditImage() = std::move(taller);
    }
    return true;
  }

  std::shared_ptr<Texture2D> texture_ = std::make_shared<Texture2D>();
  int x_ = 0;
  int y_ = 0;
  int rowHeight_ = 0;
};

// Null when the font cannot draw the character.
FT_GlyphSlot Rasterise(FT_Face face, const GlyphKey& key) {
  constexpr FT_Pos kPixel = 64;
  // Light hinting sharpens the horizontal strokes and leaves the widths alone.
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(key.pixelSize)) != 0 ||
      FT_Load_Char(face, key.character, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
      face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
    return nullptr;
  FT_Outline* outline = &face->glyph->outline;
  // Strengths are in 1/64 pixel: at size 26 the glyph widens by 26 * 64 / 26 = 64, one pixel, and
  // grows 26/64 pixel in height. Advance knows nothing of bold, so line breaks stay the same.
  if (key.bold) FT_Outline_EmboldenXY(outline, key.pixelSize * kPixel / 26, key.pixelSize);
  // Phase 1 shifts by 1 * 64 / 4 = 16, a quarter of a pixel.
  FT_Outline_Translate(outline, key.phase * kPixel / GlyphKey::kPhases, 0);
  return FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0 ? face->glyph : nullptr;
}

std::uint64_t Pack(const GlyphKey& key) {
  // Unique while the phase stays below kPhases: size 16, phase 3 and bold give (16 * 4 + 3) * 2 +
  // 1 = 135.
  const int variant = (key.pixelSize * GlyphKey::kPhases + key.phase) * 2 + (key.bold ? 1 : 0);
  return static_cast<std::uint64_t>(variant) << 32 | key.character;
}

}  // namespace

struct Font::State {
  FaceList faces;
  GlyphSheet sheet;
  std::unordered_map<char32_t, float> advances;
  std::unordered_map<std::uint64_t, Glyph> glyphs;
};

Font::Font() : state_(std::make_unique<State>()) {}
Font::~Font() = default;

Font& Font::Get() {
  static Font font;
  return font;
}

float Font::Advance(char32_t character) {
  const auto [entry, isNew] = state_->advances.try_emplace(character);
  if (isNew) {
    FT_Face face = state_->faces.FaceFor(character);
    FT_Fixed advance = 0;
    // Unscaled, the advance is in font units: 1024 in an em of 2048 gives 0.5.
    FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &advance);
    entry->second = static_cast<float>(advance) / static_cast<float>(face->units_per_EM);
  }
  return entry->second;
}

Glyph Font::Find(const GlyphKey& key) {
  // Entered before drawing, so a glyph that cannot be drawn stays blank without another attempt.
  const auto [entry, isNew] = state_->glyphs.try_emplace(Pack(key));
  if (!isNew) return entry->second;
  if (FT_GlyphSlot slot = Rasterise(state_->faces.FaceFor(key.character), key)) {
    const Rect area = state_->sheet.Add(slot->bitmap);
    // bitmap_top is measured from the base line up to the top edge: 12 with a height of 15 puts
    // the bottom at -3.
    entry->second = {area, Vec2(slot->bitmap_left, slot->bitmap_top) - Vec2(0, area.height)};
  }
  return entry->second;
}

const std::shared_ptr<Texture2D>& Font::texture() const { return state_->sheet.texture(); }

void Font::TrimTexture() {
  if (!state_->sheet.isLarge()) return;
  state_->sheet.Clear();
  // Cached areas would point into the cleared sheet. The advances stay, as they do not depend on
  // it.
  state_->glyphs.clear();
  ++generation_;
}

}  // namespace engine
