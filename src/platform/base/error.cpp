/*
 * Builds the texts of errors. Places are put in front of a message while the error travels
 * outwards, and a byte offset into a bad text becomes a line, a column and a byte value.
 */
#include "platform/base/error.h"

#include <algorithm>
#include <system_error>

namespace engine {

void Error::AddPlace(std::string name) { AddPlace(Place{.name = std::move(name)}); }

void Error::AddItemPlace(std::size_t item) { AddPlace(Place{.item = item}); }

void Error::AddPlace(Place place) {
  // Reason "bad", then item 2, then the name "a.json" gives "a.json: item 2: bad". An empty name
  // is what marks a list item.
  message_ = place.name.empty() ? fmt::format("item {}: {}", place.item, message_)
                                : fmt::format("{}: {}", place.name, message_);
  places_.insert(places_.begin(), std::move(place));
}

SyntaxError NotUtf8Error(std::string_view text, std::size_t offset, std::string format) {
  const std::string_view before = text.substr(0, offset);
  // Without a line break, rfind gives npos, and adding 1 wraps it to 0.
  const std::size_t lineStart = before.rfind('\n') + 1;  // 0 on the first line
  const std::size_t line = std::count(before.begin(), before.end(), '\n') + 1;
  // What precedes the first bad byte is valid UTF-8: every byte but a continuation starts a
  // character.
  const std::size_t column =
      std::count_if(before.begin() + lineStart, before.end(),
                    [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }) +
      1;
  // An offset equal to the size has no byte to show; a larger one has already made substr throw.
  const std::string value =
      offset < text.size() ? fmt::format("0x{:02X}", static_cast<unsigned char>(text[offset])) : "";
  std::string message = fmt::format("line {}, column {}: not valid {}: byte {} is not UTF-8", line,
                                    column, format, value);
  return SyntaxError(std::move(message), std::move(format), line, column,
                     SyntaxError::Kind::NotUtf8, value);
}

std::string SystemError::systemText() const {
  return std::generic_category().message(errorNumber_);
}

}  // namespace engine
