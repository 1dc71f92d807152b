// Helpers for texts. Every std::string of the program holds UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/bytes.h"

namespace engine {

// Keeps empty pieces: "a,,b" gives three, the empty text one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string_view Trim(std::string_view text);
// Changes the ASCII letters only.
std::string ToLower(std::string_view text);
// Two lower-case digits for each byte.
std::string ToHex(ByteView bytes);

// A decimal number with an optional sign and white space around it; nothing for any other text and
// for a number out of range.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
// Whether the text has the form that ParseInt takes but a value that an int cannot hold.
bool IsIntOutOfRange(std::string_view text);

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

bool IsValidUtf8(std::string_view text);
// Where the first byte stands that belongs to no valid UTF-8 sequence; nothing when there is none.
std::optional<std::size_t> FindInvalidUtf8(std::string_view text);
// Each byte that belongs to no valid sequence becomes kReplacementCharacter.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

enum class Encoding { Utf8, Utf16Le, Utf16Be, Utf32Le, Utf32Be };

// A byte-order mark decides the encoding and is dropped; without one, `fallback` does. What cannot
// be decoded becomes kReplacementCharacter.
std::string DecodeText(ByteView bytes, Encoding fallback = Encoding::Utf8);

}  // namespace engine
