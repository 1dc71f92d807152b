/*
 * Converts between UTF-8 and UTF-16 by way of whole code points.
 */
#include "platform/base/utf16.h"

#include "platform/base/text.h"

namespace engine {
namespace {

constexpr char32_t kFirstPaired = 0x10000, kHigh = 0xD800, kLow = 0xDC00, kTenBits = 0x3FF;

bool IsSurrogate(char32_t unit, char32_t kind) { return (unit & ~kTenBits) == kind; }

}  // namespace

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  for (const char32_t c : DecodeUtf8(text)) {
    // U+1F600 less 0x10000 is 0xF600; its upper bits, 0x3D, give 0xD83D and its low ten, 0x200,
    // give 0xDE00.
    if (c >= kFirstPaired) units += static_cast<char16_t>(kHigh | (c - kFirstPaired) >> 10);
    units += static_cast<char16_t>(c >= kFirstPaired ? kLow | (c & kTenBits) : c);
  }
  return units;
}

std::string ToUtf8(std::u16string_view text) {
  std::u32string characters;
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    // The bound is tested before the next unit is read. Only a full pair advances i; a lone half
    // is replaced below.
    if (IsSurrogate(c, kHigh) && i + 1 < text.size() && IsSurrogate(text[i + 1], kLow))
      c = kFirstPaired + ((c & kTenBits) << 10 | (text[++i] & kTenBits));
    characters += IsSurrogate(c, kHigh) || IsSurrogate(c, kLow) ? kReplacementCharacter : c;
  }
  return EncodeUtf8(characters);
}

}  // namespace engine
