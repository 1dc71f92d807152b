#include "platform/base/text.h"

#include <algorithm>
#include <charconv>

#include "platform/base/utf16.h"

namespace engine {
namespace {

using namespace std::string_view_literals;

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

bool IsCharacter(char32_t code) { return code < 0xD800 || (code > 0xDFFF && code <= 0x10FFFF); }

// Takes one character off the front of a text that is not empty, or one byte if none is there.
std::optional<char32_t> TakeUtf8(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  const std::size_t more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  if (lead < 0xC0 || lead > 0xF4 || text.size() < more) return std::nullopt;

  char32_t code = lead & (0x3F >> more);
  for (const char byte : text.substr(0, more)) {
    if ((byte & 0xC0) != 0x80) return std::nullopt;
    code = code << 6 | (byte & 0x3F);
  }
  constexpr char32_t kShortest[] = {0, 0x80, 0x800, 0x10000};
  if (code < kShortest[more] || !IsCharacter(code)) return std::nullopt;
  text.remove_prefix(more);
  return code;
}

template <class Unit>
std::basic_string<Unit> ReadUnits(ByteView bytes, bool bigEndian) {
  constexpr std::size_t kWidth = sizeof(Unit);
  std::basic_string<Unit> units;
  for (; bytes.size() >= kWidth; bytes = bytes.subspan(kWidth)) {
    Unit unit = 0;
    for (std::size_t i = 0; i < kWidth; ++i)
      unit = unit << 8 | bytes[bigEndian ? i : kWidth - 1 - i];
    units += unit;
  }
  if (!bytes.empty()) units += static_cast<Unit>(kReplacementCharacter);
  return units;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (std::size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + 1)) {
    pieces.emplace_back(text.substr(0, at));
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string text;
  for (const std::string& piece : pieces) {
    if (&piece != &pieces.front()) text += separator;
    text += piece;
  }
  return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return lower;
}

std::string ToHex(ByteView bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string text;
  for (const std::uint8_t byte : bytes) text += {kDigits[byte >> 4], kDigits[byte & 15]};
  return text;
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }

std::optional<std::int64_t> ParseInt64(std::string_view text) {
  return ParseNumber<std::int64_t>(text);
}

bool IsIntOutOfRange(std::string_view text) {
  std::string_view digits = Trim(text);
  if (digits.starts_with('-') || digits.starts_with('+')) digits.remove_prefix(1);
  return !digits.empty() &&
         std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }) &&
         !ParseInt(text);
}

bool IsValidUtf8(std::string_view text) { return !FindInvalidUtf8(text); }

std::optional<std::size_t> FindInvalidUtf8(std::string_view text) {
  const std::size_t length = text.size();
  while (!text.empty()) {
    const std::size_t at = length - text.size();
    if (!TakeUtf8(text)) return at;
  }
  return std::nullopt;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  characters.reserve(text.size());
  while (!text.empty()) characters += TakeUtf8(text).value_or(kReplacementCharacter);
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  constexpr char32_t kLeads[] = {0, 0xC0, 0xE0, 0xF0};
  std::string text;
  text.reserve(characters.size());
  for (char32_t code : characters) {
    if (!IsCharacter(code)) code = kReplacementCharacter;
    int more = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    text += static_cast<char>(kLeads[more] | code >> 6 * more);
    while (more-- > 0) text += static_cast<char>(0x80 | (code >> 6 * more & 0x3F));
  }
  return text;
}

std::string DecodeText(ByteView bytes, Encoding fallback) {
  // The UTF-32 mark comes before the UTF-16 mark that it begins with.
  constexpr std::pair<std::string_view, Encoding> kMarks[] = {{"\xEF\xBB\xBF"sv, Encoding::Utf8},
                                                              {"\xFF\xFE\0\0"sv, Encoding::Utf32Le},
                                                              {"\0\0\xFE\xFF"sv, Encoding::Utf32Be},
                                                              {"\xFF\xFE"sv, Encoding::Utf16Le},
                                                              {"\xFE\xFF"sv, Encoding::Utf16Be}};
  Encoding encoding = fallback;
  for (const auto& [mark, marked] : kMarks) {
    if (!AsText(bytes).starts_with(mark)) continue;
    encoding = marked;
    bytes = bytes.subspan(mark.size());
    break;
  }
  if (encoding == Encoding::Utf8) {
    const std::string_view text = AsText(bytes);
    return IsValidUtf8(text) ? std::string(text) : EncodeUtf8(DecodeUtf8(text));
  }
  const bool narrow = encoding == Encoding::Utf16Le || encoding == Encoding::Utf16Be;
  const bool bigEndian = encoding == Encoding::Utf16Be || encoding == Encoding::Utf32Be;
  return narrow ? ToUtf8(ReadUnits<char16_t>(bytes, bigEndian))
                : EncodeUtf8(ReadUnits<char32_t>(bytes, bigEndian));
}

}  // namespace engine
